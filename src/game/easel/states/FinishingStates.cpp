/*
 * Settles the time spent and the appraisal of paintings when a sitting ends. One state signs the
 * first stack on the easel, may move it to the painter, and then reports back. The other leaves
 * everything in place, and adds the time since its Enter to each stack's painting before having it
 * appraised.
 */
#include "game/easel/states/FinishingStates.h"

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/gallery/IArtworkAnalyser.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/core/injection/Inject.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

using namespace Items::ActorInventory;

void ConfirmAndExitState::Enter() {
    if (InventoryIterator held = IterateItems(data.Easel()); held.MoveNext()) {
        const ItemStack stack = held.Current();
        Sign(stack.reference);
        Inject::Get<IArtworkAnalyser>()->GenerateAnalysis(stack.reference);
        if (options.takeItemsOnFinished)
            HandToPainter(stack);

        Inject::Get<IUnviewedCanvasTracker>()->AddToViewed(stack.reference);
        data.DestroyCanvas();
    }

    // Outside the if, so an empty easel is confirmed as well.
    onConfirm();
}

void ConfirmAndExitState::Sign(ItemId item) {
    const std::string& name = nameDisplay.CurrentName();

    PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(item);
    painting.timeSpent += data.TimeOnClock();
    // Unlike a swap of canvases, confirming keeps whatever the player typed, even a name of blanks.
    painting.SetName(ConstString(name.empty() ? options.defaultName.Value() : name));
    painting.SetIsAuthored(true);
    painting.ApplyChanges();
}

// GiveItems answers how many did not fit. Of 3 with room for 2 it answers 1, so 2 are taken from
// the easel and 1 stays.
void ConfirmAndExitState::HandToPainter(ItemStack stack) {
    // Giving first leaves on the easel whatever does not fit.
    stack.count -= GiveItems(data.Author(), stack.reference, stack.count);
    // Nothing fitted, so there is nothing to take or to show off.
    if (stack.count == 0)
        return;

    TakeItems(data.Easel(), stack.reference, stack.count);
    if (options.flairMode != FlairMode::None)
        data.Author().SendMessage(
            GainItemsMessage{.itemsToGain = stack, .fancyFlair = options.flairMode == FlairMode::Fancy});
}

void GenerateAnalysisOnExitPaintingState::Exit() {
    // Walks a copy of the list, so that changes made to a painting cannot upset the iteration.
    for (const ItemStack stack : IterateItems(painter.Easel()).ToArray()) {
        PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(stack.reference);
        painting.timeSpent += clock.TimeOnClock();
        painting.ApplyChanges();
        Inject::Get<IArtworkAnalyser>()->GenerateAnalysis(stack.reference);
    }
}

} // namespace Marovane::Easel
