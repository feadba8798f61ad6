/*
 * Credits the clock's time to each painting on the easel that is more than a template, then
 * withdraws the confirm button.
 */
#include "game/easel/states/ButtonStates.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

void ConfirmInteractionPaintingState::Exit() {
    const InjectReference<IItemDatabase> itemDatabase;
    for (const ItemStack stack : Items::ActorInventory::IterateItems(painter.Easel()).ToArray()) {
        if (!itemDatabase->IsPainting(stack.reference))
            continue;

        PaintingData painting = itemDatabase->GetPaintingData(stack.reference);
        if (painting.IsTemplateOnly())
            continue;

        painting.timeSpent += clock.TimeOnClock();
        painting.ApplyChanges();
    }
    // Only after the loop, so that each painting gets the full time, and no later sitting counts
    // it again.
    clock.RestartClock();

    ConfirmExitInteractionPaintingState::Exit();
}

} // namespace Marovane::Easel
