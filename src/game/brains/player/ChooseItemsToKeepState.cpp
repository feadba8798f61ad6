/*
 * Steps through the pockets by index, one transfer menu at a time. BeginStep sets the index and
 * the menu together; Update calls it again for the next index once the menu is done, and a null
 * menu is what ends the state.
 */
#include "game/brains/player/ChooseItemsToKeepState.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Brains {

namespace {

const IInventory* FindPocket(const IActor& actor, const ItemToKeepConfig& config) {
    return Inject::Get<IInventoryDictionary>()->Find(actor.Id(), config.overflowInventory);
}

} // namespace

ChooseItemsToKeepState::ChooseItemsToKeepState(IActor& actor, std::vector<ItemToKeepConfig> configs)
    : actor(actor), steps(std::move(configs)) {
    std::erase_if(steps, [&](const ItemToKeepConfig& config) { return !FindPocket(actor, config); });
}

void ChooseItemsToKeepState::Enter() {
    BeginStep(FirstOverflowed());
}

void ChooseItemsToKeepState::Update(float) {
    if (menu && menu->IsDone())
        BeginStep(step + 1);
}

bool ChooseItemsToKeepState::HoldsItems(std::size_t index) const {
    // An index past the end counts as an empty pocket, so the step after the last one leaves menu
    // null.
    const IInventory* pocket = index < steps.size() ? FindPocket(actor, steps[index]) : nullptr;
    return pocket && pocket->GetIterator().MoveNext();
}

std::size_t ChooseItemsToKeepState::FirstOverflowed() const {
    std::size_t index = 0;
    while (index < steps.size() && !HoldsItems(index))
        ++index;
    // Equals steps.size() when nothing has overflowed, which HasAnythingOverflowed tests for.
    return index;
}

void ChooseItemsToKeepState::BeginStep(std::size_t index) {
    step = index;
    menu = HoldsItems(step)
               ? Inject::Get<IMenuRunner>()->BeginInventoryTransfer(actor, actor, steps[step].transferMode)
               : nullptr;
}

} // namespace Marovane::Brains
