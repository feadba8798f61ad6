#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/menus/MenuModes.h"
#include "game/core/fsm/IFSMState.h"

namespace Marovane::Brains {

struct ItemToKeepConfig {
    ActorId stashActor;
    InventoryTransferModeId transferMode;
    SubInventoryId overflowInventory;
};

/// After a conversation, opens one transfer menu after another for the pockets that have overflowed. It begins
/// with the first that holds something, and ends at the next that is empty.
class ChooseItemsToKeepState final : public IFSMState {
public:
    /// Leaves out the pockets that the actor does not have.
    ChooseItemsToKeepState(IActor& actor, std::vector<ItemToKeepConfig> configs);

    void Enter() override;
    void Update(float delta) override;

    bool HasAnythingOverflowed() const { return FirstOverflowed() < steps.size(); }
    bool IsDone() const { return !menu; }

private:
    bool HoldsItems(std::size_t index) const;
    std::size_t FirstOverflowed() const;
    void BeginStep(std::size_t index);

    IActor& actor;
    std::vector<ItemToKeepConfig> steps;
    std::size_t step = 0;
    WaitablePtr<> menu;
};

} // namespace Marovane::Brains
