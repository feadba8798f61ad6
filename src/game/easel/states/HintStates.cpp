/*
 * Raises hints on the easel's displays and takes them down once the player has acted on them. The
 * brush and palette hints are judged once, on entry, by whether a pocket holds something not yet
 * viewed; toggling the tool panel or changing palette then marks the whole pocket. The pinch guide
 * instead asks its quest on each Update.
 */
#include "game/easel/states/HintStates.h"

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

namespace {

constexpr float PinchMaxWait = 60.0f;

// A pocket that is not found gives an empty list, so it has nothing unviewed and nothing to mark.
std::vector<ItemStack> StacksOf(const WatchedPocket& pocket) {
    const IInventory* inventory =
        Inject::Get<IInventoryDictionary>()->Find(pocket.painter.Author().Id(), pocket.id);
    return inventory ? inventory->GetIterator().ToArray() : std::vector<ItemStack>();
}

} // namespace

void PinchGuidePaintingState::Update(float) {
    const bool isDue = quest.quest.IsValid() &&
                       !Inject::Get<IQuestTracker>()->HasQuestStateBeenAchieved(quest.quest, quest.finished);
    display.SetIsPinchTutorialShowing(isDue);
    if (!isDue)
        return;

    const float pinch = Inject::Get<IPaintingInput>()->GetScrollWheelDirection().value_or(Vec2(0.0f)).y;
    if (std::abs(pinch) > 0.0f || stopwatch.Elapsed() >= PinchMaxWait)
        quest.Finish();
}

bool WatchedPocket::HasUnviewed() const {
    return std::ranges::any_of(StacksOf(*this), [](ItemStack stack) {
        return !Inject::Get<IUnviewedCanvasTracker>()->IsViewed(stack.reference);
    });
}

void WatchedPocket::MarkAsViewed() const {
    for (const ItemStack stack : StacksOf(*this))
        Inject::Get<IUnviewedCanvasTracker>()->AddToViewed(stack.reference);
}

void NotifyViewedBrushesState::Enter() {
    display.SetShowNewBrushHint(pocket.HasUnviewed());
    display.onToggleShowToolPanel.Add(this, [this] {
        pocket.MarkAsViewed();
        display.SetShowNewBrushHint(false);
    });
}

// Does not mark the pocket, so brushes not yet looked at are hinted at again on the next Enter.
void NotifyViewedBrushesState::Exit() {
    display.onToggleShowToolPanel.RemoveAllOf(*this);
    display.SetShowNewBrushHint(false);
}

void NotifyViewedPalettesState::Enter() {
    index = display.SelectedPaletteOption();
    display.SetShowPaletteHint(pocket.HasUnviewed());
}

void NotifyViewedPalettesState::Update(float) {
    if (display.SelectedPaletteOption() == index)
        return;

    // The new index becomes the reference: going from 2 to 3 marks the pocket once, and staying on
    // 3 does nothing more.
    index = display.SelectedPaletteOption();
    pocket.MarkAsViewed();
    display.SetShowPaletteHint(false);
}

// Money is kept as items, so the amount is how many of moneyItem the painter has.
int UpdateMoneyPaintingState::Money() const {
    return Items::ActorInventory::CountItems(painter.Author(), moneyItem);
}

} // namespace Marovane::Easel
