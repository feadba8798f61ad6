#pragma once

#include "engine/scene/data/AuthoredEvent.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

class Selectable;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Where the selection goes from a control. With None, a press does not select it either.
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

struct NavigationSettings {
    NavigationMode mode = NavigationMode::Automatic;
    /// Automatic sideways moves go only to the controls under the same parent, as along a row of a grid: off
    /// either end the selection stays, and only up or down leaves the row.
    bool staysInRow = false;

    // For the explicit mode.
    Handle<Selectable> left;
    Handle<Selectable> up;
    Handle<Selectable> right;
    Handle<Selectable> down;

    static void Describe(TypeBuilder<NavigationSettings>& type);
};

/// The base of all controls: it follows the pointer and the selection through five states, and shows them by
/// shrinking, darkening or fading all that is drawn in its rectangle, or, while the keys select it, by swelling
/// and standing in a ring of ink, which tells it apart from a chosen tile or tab beside it in a still picture.
/// That changes no layout and no hit area.
/// It also works on a 3D object, which has no rectangle and shows nothing by itself.
class Selectable : public UiElement,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    NavigationSettings navigation;

    /// Raised by each transition, with whether it is instant.
    Event<SelectionState, bool> onStateChanged;

    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    SelectionState CurrentState() const { return state; }

    /// Works out the state anew, and makes the transition if it differs.
    void RefreshState();

    /// Makes it the event system's selection.
    void Select();

    /// The best control in a direction of the world: near, and little to the side. Only one that a tap could
    /// reach, and only under `among` when given.
    Selectable* FindSelectable(Vec3 direction, const GameObject* among = nullptr) const;

    /// Where the navigation leads.
    virtual Selectable* FindSelectableOn(MoveDirection direction) const;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnMove(AxisEventData& event) override;

    void Style(DrawState& drawState) const override;
    std::optional<Ring> RingAround() const override;

    static void Describe(TypeBuilder<Selectable>& type);

protected:
    /// Instant when it is enabled or disabled. An override calls the base's.
    virtual void DoStateTransition(SelectionState next, bool instant);

    /// Whether it answers this press or click.
    bool Accepts(const PointerEventData& event) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

    float pressedScale = 0.95f;
    /// While the keys, and not the pointer, steer the selection. A little, as the ring shows where it is, and a
    /// wide button that swelled more would reach its neighbour.
    float selectedScale = 1.04f;
    float pressedBrightness = 0.92f;
    float disabledAlpha = 0.45f;

private:
    SelectionState DueState() const;
    Vec3 WorldCenter() const;

    /// Scale, brightness, alpha and the ring's opacity.
    Vec4 LookOf(SelectionState shown) const;
    Vec4 CurrentLook() const;

    bool interactable = true;

    SelectionState state = SelectionState::Normal;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool isSelected = false;

    Vec4 formerLook{1.0f, 1.0f, 1.0f, 0.0f};
    Color ringColor; ///< Ink, looked up once it is enabled rather than in every frame.
    float changedAt = -infinity;
};

} // namespace Engine
