#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/quests/QuestId.h"
#include "game/saving/files/ISaveFileSlotDataParser.h"
#include "game/saving/forms/IDataSerializer.h"

namespace Marovane::Saving {

/// A point in the story, which gives a slot its title while the quest is in exactly that state.
struct MilestoneName {
    QuestId quest;
    QuestState state;
    Stringable name;
};

/// Where the player's money lies among the saved inventories.
struct MoneyLocation {
    ActorId mainActor;
    SubInventoryId moneyInventory;
    ItemId moneyItem;
};

/// Reads a preview out of the records of the quests, the inventories and the snapshot. It knows their layout
/// (docs/formats.md), so a change to one of them is a change here too.
class MarovaneSlotParser final : public ISaveFileSlotDataParser {
public:
    /// The milestones are in the order of the story: the latest one that a save has reached is its title.
    MarovaneSlotParser(std::unique_ptr<IDataSerializer> dataSerializer, MoneyLocation money,
                       std::vector<MilestoneName> milestones, Stringable fallbackMilestoneName);

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    /// Leaves the state Pending. A picture that does not decode is left out; that is no failure.
    OperationResult<SlotData> Parse(std::span<const std::uint8_t> save) const override;

private:
    SlotData ReadPreview(const MarshallerCollection& collection) const;
    Stringable ReadTitle(DataObjectReader& quests) const;
    int ReadMoney(DataObjectReader& inventories) const;

    std::unique_ptr<IDataSerializer> dataSerializer;
    MoneyLocation money;
    std::vector<MilestoneName> milestones;
    Stringable fallbackMilestoneName;
};

} // namespace Marovane::Saving
