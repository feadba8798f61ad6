#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/saving/previews/MarovaneSlotParser.h"

namespace Marovane::Saving {

struct MilestoneNameSettings {
    Ref<QuestIdDefinition> quest;
    bool customState = false; ///< Whether `state` counts in place of the list's default.
    Ref<QuestStateConfig> state;
    LocalizedString name;

    static void Describe(TypeBuilder<MilestoneNameSettings>& type);
};

/// The titles that a slot earns, in the order of the story, each quest at most once.
class MilestoneNames final : public Asset {
public:
    Ref<QuestStateConfig> defaultMilestoneAchievedState;
    std::vector<MilestoneNameSettings> names;

    static void Describe(TypeBuilder<MilestoneNames>& type);

    void OnLoaded() override;

    /// Those that name a quest.
    std::vector<MilestoneName> Milestones() const;
};

class MarovaneSlotParserConfig final : public SlotParserConfig {
public:
    Ref<MilestoneNames> milestoneNames;
    LocalizedString fallbackMilestoneName;
    Ref<ActorDefinition> mainActor;
    Ref<ItemEntryBase> moneyItem;
    Ref<SubInventoryDefinition> moneySubInventory;
    SerializationMode mode = SerializationMode::Json; ///< Must be that of the MarshallerServiceModule.

    static void Describe(TypeBuilder<MarovaneSlotParserConfig>& type);

    std::unique_ptr<ISaveFileSlotDataParser> Create() const override;
};

} // namespace Marovane::Saving
