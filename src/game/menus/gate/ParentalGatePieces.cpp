/*
 * Holds the parts from which the gate's canvas is built: number tiles, faces that time a touch,
 * and a fitter for the window's safe area. They know nothing of the question; they report through
 * events, and the canvas decides what those mean.
 */
#include "game/menus/gate/ParentalGatePieces.h"

#include "engine/base/Time.h"
#include "engine/os/Window.h"

namespace Marovane::Menus {

void SpriteNamePair::Describe(TypeBuilder<SpriteNamePair>& type) {
    type.Field("displayName", &SpriteNamePair::displayName);
    type.Field("displaySprite", &SpriteNamePair::displaySprite);
}

void ParentalGateDraggableItem::Describe(TypeBuilder<ParentalGateDraggableItem>& type) {
    type.Field("textComponent", &ParentalGateDraggableItem::textComponent).Required();
}

void ParentalGateDraggableItem::SetText(int value) {
    textComponent->SetText(std::to_string(value));
}

void ParentalGateDraggableItem::SetAnchoredPosition(Vec2 position) {
    // Remembered apart from the current position, so that a dragged tile can find its way back.
    restingPosition = position;
    SnapToAnchor();
}

void ParentalGateDraggableItem::SnapToAnchor() {
    RectTransform::Require(Owner()).SetAnchoredPosition(restingPosition);
}

void ParentalGateDraggableItem::UpdatePosition(Vec2 screenPoint) {
    RectTransform& rect = RectTransform::Require(Owner());
    // The point is converted in the parent's space because the local position is relative to the
    // parent. If the conversion gives no point, the tile stays put.
    if (const auto point = rect.ParentRect()->ScreenToLocalPoint(screenPoint, nullptr))
        rect.SetLocalPosition({*point, 0.0f});
}

void ParentalGateCharacterView::Describe(TypeBuilder<ParentalGateCharacterView>& type) {
    using Self = ParentalGateCharacterView;
    type.Field("portrait", &Self::portrait).Required();
    type.Field("nameLabel", &Self::nameLabel).Required();
    type.Field("fillImage", &Self::fillImage).Required();
    type.Field("radius", &Self::radius);
    type.Field("evaluationDuration", &Self::evaluationDuration);
}

void ParentalGateCharacterView::UpdateFaceDefinition(const SpriteNamePair& definition) {
    portrait->SetTexture(definition.displaySprite);
    nameLabel->SetText(definition.displayName.Value());
}

void ParentalGateCharacterView::UpdateTouchInput(Vec2 screenPoint) {
    const auto point = RectTransform::Require(Owner()).ScreenToLocalPoint(screenPoint, nullptr);
    // Measured from the origin of the face's own rectangle. With a radius of 140, the point (100,
    // 90) is about 135 away and inside, while (100, 100) is about 141 away and outside.
    isInRange = point && glm::length(*point) <= radius;
}

void ParentalGateCharacterView::OnUpdate() {
    // Leaving the circle loses all progress. With a duration of 1.5 seconds, 0.75 seconds of
    // holding fills half the image.
    timer = isInRange ? timer + Time::Delta() : 0.0f;
    fillImage->SetFillAmount(timer / evaluationDuration);

    // This would raise again on each update while the touch stays in range; the canvas ends it by
    // calling ClearTouchInput through Drop.
    if (isInRange && timer >= evaluationDuration)
        evaluationComplete.Raise(this);
}

void CanvasHelper::Fit() {
    const Vec2 size(Window::Size());
    // Runs every frame, so listeners hear of it only when the size or the safe area has changed.
    if (size == windowSize && Window::SafeArea() == safeArea)
        return;

    windowSize = size;
    safeArea = Window::SafeArea();
    // Anchors are fractions of the window: in one 1000 wide, a safe area from 50 to 950 gives 0.05
    // and 0.95.
    RectTransform::Require(Owner()).SetAnchors(safeArea.Min() / size, safeArea.Max() / size);
    onSafeAreaUpdated.Raise();
}

} // namespace Marovane::Menus
