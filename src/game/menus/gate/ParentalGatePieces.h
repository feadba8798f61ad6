#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/text/Label.h"
#include "framework/services/localization/LocalizedString.h"

namespace Marovane::Menus {

struct SpriteNamePair final : Asset {
    LocalizedString displayName;
    Ref<Texture> displaySprite;

    static void Describe(TypeBuilder<SpriteNamePair>& type);
};

/// A tile with a number on it.
class ParentalGateDraggableItem final : public Component,
                                        public IPointerDownHandler,
                                        public IPointerUpHandler {
public:
    Event<ParentalGateDraggableItem*> onDragged;
    Event<ParentalGateDraggableItem*> onDropped;

    static void Describe(TypeBuilder<ParentalGateDraggableItem>& type);

    void SetText(int value);

    /// Gives it its resting place, and puts it there.
    void SetAnchoredPosition(Vec2 position);
    void SnapToAnchor();
    void UpdatePosition(Vec2 screenPoint);

    void OnPointerDown(PointerEventData&) override { onDragged.Raise(this); }
    void OnPointerUp(PointerEventData&) override { onDropped.Raise(this); }

private:
    Handle<Label> textComponent;
    Vec2 restingPosition{0.0f};
};

/// A face, which fills up while a tile is held over it.
class ParentalGateCharacterView final : public Component {
public:
    Event<ParentalGateCharacterView*> evaluationComplete;

    static void Describe(TypeBuilder<ParentalGateCharacterView>& type);

    void UpdateFaceDefinition(const SpriteNamePair& definition);
    void UpdateTouchInput(Vec2 screenPoint);
    void ClearTouchInput() { isInRange = false; }

private:
    void OnUpdate() override;

    Handle<RawImage> portrait;
    Handle<Label> nameLabel; ///< For whoever has not met the townspeople.
    Handle<Graphic> fillImage;
    float radius = 140.0f; ///< In points, so that neighbours stay apart in a small window.
    float evaluationDuration = 1.5f;

    float timer = 0.0f;
    bool isInRange = false;
};

/// Keeps its rectangle on the safe area of the window.
class CanvasHelper final : public Component {
public:
    Event<> onSafeAreaUpdated;

private:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    Rect safeArea;
    Vec2 windowSize{0.0f};
};

} // namespace Marovane::Menus
