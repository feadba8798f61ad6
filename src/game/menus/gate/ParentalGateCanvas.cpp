/*
 * Runs the puzzle of the parental gate. Begin hooks up the events, makes the tiles and asks the
 * first question. While a tile is held, OnUpdate passes the touch position to the tile and to the
 * faces; a face that has been touched long enough calls Evaluate, which asks the next question or
 * raises onOutcome. The two correct indices, set by PrepareQuestion, tie the question to the tile
 * and face that Evaluate expects.
 */
#include "game/menus/gate/ParentalGateCanvas.h"

#include "engine/base/Random.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Marovane::Menus {

namespace {

// So that a narrow range cannot hang the game, draws may repeat a number from the first of these on, and
// even give the answer from the second.
constexpr int regularLoopLimit = 20;
constexpr int crashLoopLimit = 100;

// Avoids the previous index without drawing again: a repeat moves one down and wraps around. With
// a count of 6, a repeated 3 becomes 2 and a repeated 0 becomes 5. The initial previous value of
// -1 matches no draw, and with a count of 1 the result is 0 each time.
int DrawOtherIndex(int count, int previous, std::string_view subject) {
    const int drawn = Random::Shared().Range(0, count);
    if (drawn != previous)
        return drawn;

    const int before = (drawn - 1 + count) % count;
    Log::Info("[Parental Gate] Failed to get different {} index. Retrieved: {} instead of {}", subject,
              before, previous);
    return before;
}

} // namespace

void ParentalGateCanvas::Describe(TypeBuilder<ParentalGateCanvas>& type) {
    using Self = ParentalGateCanvas;
    type.Field("canvasHelper", &Self::canvasHelper).Required();
    type.Field("draggableItemPrefab", &Self::draggableItemPrefab).Required();
    type.Field("draggablesContainer", &Self::draggablesContainer).Required();
    // At least one tile is needed, to carry the answer.
    type.Field("itemsCount", &Self::itemsCount).Range(1, 20);
    type.Field("draggableXOffset", &Self::draggableXOffset);
    type.Field("draggableYOffset", &Self::draggableYOffset);
    type.Field("characterViews", &Self::characterViews).Required();
    type.Field("faceDefinitions", &Self::faceDefinitions).Required();
    type.Field("label", &Self::label).Required();
    type.Field("stepLabel", &Self::stepLabel).Required();
    type.Field("cancelButton", &Self::cancelButton).Required();
    type.Field("range", &Self::range);
    type.Field("stepCount", &Self::stepCount);
}

void ParentalGateCanvas::Begin() {
    // OnDisable drops these controls again, and OnUpdate does nothing without them.
    playerControls = std::make_unique<InputManagement::PlayerControls>();
    playerControls->ParentalGate.Enable();

    canvasHelper->onSafeAreaUpdated.Add(this, &ParentalGateCanvas::ResetDraggableItemsPositions);
    draggablesContainer->onResized.Add(this, &ParentalGateCanvas::PlaceDraggableItems);
    cancelButton->onClick.Add(this, [this] { onOutcome.Raise(ParentalGateOutcome::Cancel); });
    for (const auto& view : characterViews)
        view->evaluationComplete.Add(this, &ParentalGateCanvas::Evaluate);

    CreateDraggableItems();
    PrepareQuestion();
}

void ParentalGateCanvas::CreateDraggableItems() {
    for (int i = 0; i < itemsCount; ++i) {
        ParentalGateDraggableItem& item =
            Instantiate(*draggableItemPrefab, {.parent = &draggablesContainer->Owner()});
        item.onDragged.Add(this, &ParentalGateCanvas::Hold);
        item.onDropped.Add(this, &ParentalGateCanvas::Drop);
        draggableItems.push_back(&item);
    }
    PlaceDraggableItems();
}

// Spreads the tiles evenly around the centre, with a gap at both ends. For a container 800 wide,
// an offset of 50 and 6 tiles, the width is 700 and the spacing 100, so x runs from -250 to 250. A
// held tile is put back too, until the next OnUpdate moves it to the touch again.
void ParentalGateCanvas::PlaceDraggableItems() {
    const float width = draggablesContainer->Size().x - 2.0f * draggableXOffset;
    const float spacing = width / static_cast<float>(itemsCount + 1);

    float x = -width / 2.0f;
    for (const auto& item : draggableItems) {
        x += spacing;
        item->SetAnchoredPosition({x, draggableYOffset});
    }
}

void ParentalGateCanvas::ResetDraggableItemsPositions() {
    PlaceDraggableItems();
    Log::Info("[Parental Gate] Reset positions");
}

void ParentalGateCanvas::PrepareQuestion() {
    stepLabel->SetFormat(currentStep + 1, stepCount);

    // With the default range an addend is 5 to 49 and a sum 10 to 98. The distractors are drawn
    // from 10 to 99, so their size does not give the answer away.
    const int first = Random::Shared().Range(range.x, range.y);
    const int second = Random::Shared().Range(range.x, range.y);
    std::vector<int> numbers = DrawDistractors(first + second);

    correctDraggableIndex = DrawOtherIndex(itemsCount, correctDraggableIndex, "draggable");
    // There is one distractor fewer than there are tiles, so the highest index inserts at the end,
    // and afterwards each tile has its number.
    numbers.insert(numbers.begin() + correctDraggableIndex, first + second);
    for (std::size_t i = 0; i < draggableItems.size(); ++i)
        draggableItems[i]->SetText(numbers[i]);

    correctCharacterIndex =
        DrawOtherIndex(static_cast<int>(characterViews.size()), correctCharacterIndex, "character");
    // Must come before the label is set, since the label names whichever face the shuffle has put
    // at the correct index.
    ShuffleFaces();
    label->SetFormat(first, second, faceDefinitions.at(correctCharacterIndex)->displayName.Value());
}

std::vector<int> ParentalGateCanvas::DrawDistractors(int answer) const {
    std::vector<int> distractors;
    // Draws 1 to 19 refuse both repeats and the answer, draws 20 to 99 refuse only the answer, and
    // from draw 100 each number is accepted, which ends the loop.
    for (int draw = 1; std::ssize(distractors) < itemsCount - 1; ++draw) {
        const int number = Random::Shared().Range(2 * range.x, 2 * range.y);
        if (draw >= regularLoopLimit)
            Log::Info("[Parental Gate] {} loop limit reached", draw < crashLoopLimit ? "Regular" : "Crash");

        const bool isRepeat = draw < regularLoopLimit && std::ranges::count(distractors, number) > 0;
        const bool isAnswer = draw < crashLoopLimit && number == answer;
        if (!isRepeat && !isAnswer)
            distractors.push_back(number);
    }
    return distractors;
}

void ParentalGateCanvas::ShuffleFaces() {
    // Each position, from the last down, swaps with a random one at or below it, itself included.
    // Faces beyond the number of views stay unseen for this question.
    for (int last = static_cast<int>(faceDefinitions.size()) - 1; last > 0; --last)
        std::swap(faceDefinitions[last], faceDefinitions[Random::Shared().Range(0, last + 1)]);

    for (std::size_t i = 0; i < characterViews.size(); ++i)
        characterViews[i]->UpdateFaceDefinition(*faceDefinitions.at(i));
}

void ParentalGateCanvas::OnUpdate() {
    if (!heldItem || !playerControls)
        return;

    const Vec2 touch = playerControls->ParentalGate.TouchPosition.ReadValue<Vec2>();
    // Outside the container the tile stays where it was, but the faces below still get the touch,
    // since they measure the touch and not the tile.
    if (draggablesContainer->ContainsScreenPoint(touch, nullptr))
        heldItem->UpdatePosition(touch);

    for (const auto& view : characterViews)
        view->UpdateTouchInput(touch);
}

void ParentalGateCanvas::Drop(ParentalGateDraggableItem* item) {
    heldItem = nullptr;
    item->SnapToAnchor();

    for (const auto& view : characterViews)
        view->ClearTouchInput();
}

void ParentalGateCanvas::Evaluate(ParentalGateCharacterView* view) {
    // Drop clears heldItem, so a second face that completes in the same frame is ignored.
    if (!heldItem)
        return;

    // Both checks must precede Drop, which forgets the held tile. Tiles are compared by identity,
    // not by their number.
    const bool isRightAnswer = heldItem.Get() == draggableItems[correctDraggableIndex].Get();
    const bool isRightCharacter = view == characterViews[correctCharacterIndex].Get();
    Log::Info("[Parental Gate] answer: {}, character: {}", isRightAnswer, isRightCharacter);
    Drop(heldItem.Get());

    if (!isRightAnswer || !isRightCharacter)
        onOutcome.Raise(ParentalGateOutcome::Failure);
    else if (++currentStep < stepCount)
        PrepareQuestion();
    else
        onOutcome.Raise(ParentalGateOutcome::Success);
}

} // namespace Marovane::Menus
