#include "engine/ui/controls/Selectable.h"

#include "engine/base/Time.h"
#include "engine/graphics/EnabledList.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/drawing/Panel.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

namespace {

// A press shows at once, so that the quickest tap is seen; everything else eases.
constexpr float easingSeconds = 0.16f;

// Clear of the chosen tile's own border, and within the spacing of a row of tiles or tabs as the control swells.
constexpr float ringWidth = 3.0f;
constexpr float ringGap = 2.0f;

bool IsSteeredByKeys() {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsSteeredByKeys();
}

/// Whether a mask above the control keeps the whole of it out of sight, as a list does the rows that it has
/// scrolled away, from a control that is not inside that mask. From inside, as from the row next to it, it is the way
/// on, and the list follows the keys to it.
bool IsMaskedAwayFrom(const Selectable& control, const GameObject& from) {
    const RectTransform* rect = RectTransform::Of(&control.Owner());
    if (!rect)
        return false;

    for (const GameObject* above = control.Owner().Parent(); above; above = above->Parent()) {
        const Mask* mask = above->GetComponent<Mask>();
        if (!mask || !mask->IsEnabled() || from.IsOrIsBelow(*above))
            continue;

        const RectTransform& area = mask->GetRect();
        Vec2 min(std::numeric_limits<float>::max());
        Vec2 max(std::numeric_limits<float>::lowest());
        for (const Vec3 corner : rect->WorldCorners()) {
            const Vec2 local(area.InverseTransformPoint(corner));
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
        if (!Rect::FromMinMax(min, max).Overlaps(area.LocalRect()))
            return true;
    }
    return false;
}

} // namespace

void NavigationSettings::Describe(TypeBuilder<NavigationSettings>& type) {
    type.Field("mode", &NavigationSettings::mode).Shorthand();
    type.Field("staysInRow", &NavigationSettings::staysInRow);
    type.Field("left", &NavigationSettings::left);
    type.Field("up", &NavigationSettings::up);
    type.Field("right", &NavigationSettings::right);
    type.Field("down", &NavigationSettings::down);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllAbove(Owner(), &CanvasGroup::IsInteractable);
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value)
        return;

    EventSystem* events = EventSystem::Current();
    if (!interactable && events && events->CurrentSelected() == &Owner())
        events->SetSelected(nullptr);
    RefreshState();
}

void Selectable::RefreshState() {
    if (IsActiveAndEnabled() && DueState() != state)
        DoStateTransition(DueState(), false);
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current())
        events->SetSelected(&Owner());
}

Selectable* Selectable::FindSelectable(Vec3 direction, const GameObject* among) const {
    // From the middle of its own edge, so that a wide control finds what lies beyond that edge.
    const RectTransform* rect = RectTransform::Of(&Owner());
    Vec3 start = WorldCenter();
    if (rect) {
        const Vec2 local = Vec2(rect->InverseTransformDirection(Normalized(direction)));
        start += rect->TransformVector({local * rect->Size() / 2.0f, 0.0f});
    }

    // What lies level with it, straight ahead, comes before what lies off to the side, however near: from the last
    // of a row of pieces, the button beyond them before a tab above. Where it keeps to its row, the row is only
    // what lies level with it, since a grid's rows share one parent, and off the end of a short last row the
    // selection would otherwise climb into the row above.
    const auto isLevel = [&](Vec3 offset) {
        if (!rect)
            return true;
        const Vec2 along = Normalized(Vec2(rect->InverseTransformDirection(direction)));
        const Vec2 across(-along.y, along.x);
        const float reach = glm::dot(glm::abs(across), rect->Size() / 2.0f);
        return std::abs(glm::dot(across, Vec2(rect->InverseTransformVector(offset)))) < reach;
    };

    Selectable* best = nullptr;
    Selectable* bestLevel = nullptr;
    float bestScore = 0.0f;
    float bestLevelScore = 0.0f;
    for (Selectable* other : EnabledList<Selectable>::All()) {
        if (other == this || other->navigation.mode == NavigationMode::None || !other->IsInteractable())
            continue;
        // Only one of the row, where it keeps to it; and never one under a group that lets taps through, as the
        // hidden fold of a screen below, which a player could not reach either, nor one that a list has scrolled
        // out of sight of a control outside it.
        if ((among && other->Owner().Parent() != among) ||
            !CanvasGroup::AllAbove(other->Owner(), &CanvasGroup::BlocksRaycasts) ||
            IsMaskedAwayFrom(*other, Owner()))
            continue;

        const Vec3 offset = other->WorldCenter() - start;
        const float score = glm::dot(direction, offset) / LengthSquared(offset);
        if (isLevel(offset) && score > bestLevelScore) {
            bestLevel = other;
            bestLevelScore = score;
        }
        if (!among && score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return bestLevel ? bestLevel : best;
}

Selectable* Selectable::FindSelectableOn(MoveDirection direction) const {
    if (direction == MoveDirection::None)
        return nullptr;

    const auto index = static_cast<std::size_t>(direction);
    if (navigation.mode == NavigationMode::Explicit)
        return std::array{navigation.left, navigation.up, navigation.right, navigation.down}[index].Get();

    const bool isSideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    const NavigationMode alongIt = isSideways ? NavigationMode::Horizontal : NavigationMode::Vertical;
    if (navigation.mode != NavigationMode::Automatic && navigation.mode != alongIt)
        return nullptr;

    const std::array directions = {-Axis::right, Axis::up, Axis::right, -Axis::up};
    const GameObject* among = isSideways && navigation.staysInRow ? Owner().Parent() : nullptr;
    return FindSelectable(GetTransform().TransformDirection(directions[index]), among);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != MouseButton::Left)
        return;

    if (IsInteractable() && navigation.mode != NavigationMode::None)
        Select();
    isPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button != MouseButton::Left)
        return;

    isPointerDown = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    isSelected = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    isSelected = false;
    RefreshState();
}

void Selectable::OnMove(AxisEventData& event) {
    Selectable* next = FindSelectableOn(event.moveDir);
    if (next && next->IsActiveAndEnabled())
        next->Select();
}

void Selectable::Style(DrawState& drawState) const {
    const Vec4 look = CurrentLook();
    if (Vec3(look) == Vec3(1.0f))
        return;

    const Vec3 center(GetRect().LocalRect().Center(), 0.0f);
    drawState.toCanvas =
        glm::scale(glm::translate(drawState.toCanvas, center * (1.0f - look.x)), Vec3(look.x));
    drawState.tint = drawState.tint * Color{look.y, look.y, look.y, look.z};
}

std::optional<Ring> Selectable::RingAround() const {
    // Asked of every control in every frame, and almost always of one that has shown no ring.
    if (state != SelectionState::Selected && formerLook.w <= 0.0f)
        return std::nullopt;

    const float opacity = CurrentLook().w;
    if (opacity <= 0.0f)
        return std::nullopt;

    // Round the corners of what it shows, so that a pill stands in a pill.
    const Panel* panel = Owner().GetComponent<Panel>();
    return Ring{.width = ringWidth,
                .gap = ringGap,
                .radius = panel ? panel->Radius() : 0.0f,
                .color = ringColor.WithAlpha(ringColor.a * opacity)};
}

void Selectable::DoStateTransition(SelectionState next, bool instant) {
    formerLook = CurrentLook();
    changedAt = instant || next == SelectionState::Pressed ? -infinity : Time::UnscaledNow();
    state = next;
    onStateChanged.Raise(next, instant);
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.button == MouseButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnEnable() {
    if (RectTransform::Of(&Owner()))
        UiElement::OnEnable();
    EnabledList<Selectable>::Add(this);
    ringColor = ColorTable::Find("ink").value_or(Color::black);

    const EventSystem* events = EventSystem::Current();
    isSelected = events && events->CurrentSelected() == &Owner();
    DoStateTransition(DueState(), true);
}

void Selectable::OnDisable() {
    EnabledList<Selectable>::Remove(this);
    if (RectTransform::Of(&Owner()))
        UiElement::OnDisable();

    isPointerInside = false;
    isPointerDown = false;
    isSelected = false;
    DoStateTransition(SelectionState::Normal, true);
}

SelectionState Selectable::DueState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPointerDown)
        return SelectionState::Pressed;
    // What the pointer selected looks as if it were not, and no longer as if the pointer hovered over it.
    if (isSelected)
        return IsSteeredByKeys() ? SelectionState::Selected : SelectionState::Normal;
    return isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

Vec3 Selectable::WorldCenter() const {
    const RectTransform* rect = RectTransform::Of(&Owner());
    return rect ? rect->TransformPoint({rect->LocalRect().Center(), 0.0f}) : GetTransform().Position();
}

Vec4 Selectable::LookOf(SelectionState shown) const {
    if (shown == SelectionState::Pressed)
        return {pressedScale, pressedBrightness, 1.0f, 0.0f};

    const EventSystem* events = EventSystem::Current();
    if (shown == SelectionState::Selected && events && events->IsSteeredByKeys())
        return {selectedScale, 1.0f, 1.0f, 1.0f};
    return {1.0f, 1.0f, shown == SelectionState::Disabled ? disabledAlpha : 1.0f, 0.0f};
}

Vec4 Selectable::CurrentLook() const {
    const float remaining = 1.0f - Clamp01((Time::UnscaledNow() - changedAt) / easingSeconds);
    return Lerp(LookOf(state), formerLook, remaining * remaining);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("navigation", &Selectable::navigation);
    type.Field("pressedScale", &Selectable::pressedScale);
    type.Field("pressedBrightness", &Selectable::pressedBrightness);
    type.Field("disabledAlpha", &Selectable::disabledAlpha);
    type.Method("SetInteractable", &Selectable::SetInteractable);
    type.Method("Select", &Selectable::Select);
}

} // namespace Engine
