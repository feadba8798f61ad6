#include "game/widgets/items/SpawnedItemCopy.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/space/Graphic3D.h"

namespace Marovane::UI {
namespace {

/// Half of the copy's depth stands out of the screen, so that it rests on its tile.
constexpr float DepthFactor = 0.5f;

/// A selected copy turns this far to either side, and back, in this many seconds.
constexpr float SwayDegrees = 18.0f;
constexpr float SwaySeconds = 5.0f;
constexpr float TurningScale = 0.88f;

/// Less than a hundredth of a point: not worth moving the copy for.
constexpr float LeastSightShift = 0.01f;

} // namespace

bool SpawnedItemCopy::Show(ItemId item, IItemDatabase& database, RectTransform& anchor,
                           RectTransform& bounds) {
    if (copy && copy->Id() == item)
        return false;

    Remove();
    if (!item.IsValid() || database.IsUnknown(item))
        return false;

    ISpawnedItem* spawned = database.SpawnItem(item, CacheTier::Low);
    if (!spawned)
        return false;

    copy = spawned;
    canvas = Canvas::Of(anchor.Owner());
    canTurn = !dynamic_cast<ISpawnedPainting*>(spawned);
    spawned->SetParent(&anchor);
    if (auto* component = dynamic_cast<Component*>(spawned)) {
        for (Renderer* renderer : component->Owner().GetComponentsInChildren<Renderer>(Inactive::Include)) {
            renderer->castsShadows = false;
            renderers.emplace_back(renderer);
        }
        for (Collider* collider : component->Owner().GetComponentsInChildren<Collider>(Inactive::Include))
            collider->SetEnabled(false);
    }

    shown = {};
    Refit(bounds);
    return true;
}

void SpawnedItemCopy::Refit(RectTransform& bounds) {
    auto* component = dynamic_cast<Component*>(copy.Get());
    if (!component)
        return;

    swayTime = 0.0f;
    Transform& transform = component->GetTransform();
    transform.SetLocalRotation(noRotation);
    copy->FitToBounds(bounds, DepthFactor);

    // The copy turns about the middle of what it draws, wherever its own origin lies.
    std::optional<Bounds> drawn;
    for (const Handle<Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        if (drawn)
            drawn->Encapsulate(renderer->WorldBounds());
        else
            drawn = renderer->WorldBounds();
    }
    restPosition = transform.LocalPosition();
    swayCenter =
        drawn && transform.Parent() ? transform.Parent()->InverseTransformPoint(drawn->center) : restPosition;
    sightShift = Vec3(0.0f);

    if (!canTurn) {
        FollowSight();
        return;
    }

    // Smaller, since nearer the eye it looks larger and turning widens it; and lifted off the screen by as much as
    // a turn can swing its sides back, which the card would hide.
    transform.SetLocalScale(transform.LocalScale() * TurningScale);
    restPosition = swayCenter + (restPosition - swayCenter) * TurningScale;
    const Vec2 room = bounds.Size();
    const Vec3 lift =
        -Axis::forward * std::max(room.x, room.y) * 0.5f * std::sin(SwayDegrees * degreesToRadians);
    restPosition += lift;
    swayCenter += lift;
    if (!FollowSight())
        Turn();
}

void SpawnedItemCopy::Follow(const RectTransform& anchor, bool isTurning) {
    if (!copy)
        return;

    ShowAs(MaskedViewOf(anchor));

    // A list that scrolls, or a window that changes its shape, moves the tile across the eye's view.
    FollowSight();
    if (!canTurn || (!isTurning && swayTime == 0.0f))
        return;

    // A copy that is let go of turns back to rest.
    swayTime = isTurning ? swayTime + Time::UnscaledDelta() : 0.0f;
    Turn();
}

void SpawnedItemCopy::Turn() {
    auto* component = dynamic_cast<Component*>(copy.Get());
    if (!component)
        return;

    // About the screen's axes, whichever way the anchor is turned for a painting.
    Transform& transform = component->GetTransform();
    const Quat anchorTurn = transform.Parent() ? transform.Parent()->LocalRotation() : noRotation;
    const Quat onScreen = AngleAxis(SwayDegrees * std::sin(swayTime * 2.0f * pi / SwaySeconds), Axis::up);
    const Quat turn = glm::inverse(anchorTurn) * onScreen * anchorTurn;

    transform.SetLocalPosition(swayCenter + sightShift + turn * (restPosition - swayCenter));
    transform.SetLocalRotation(turn);
}

Vec3 SpawnedItemCopy::SightShiftWithin(const Transform& anchor) const {
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera || camera->isOrthographic)
        return Vec3(0.0f);

    // In the anchor's space, where the screen is z = 0: the copy's middle goes onto the line from the eye to the
    // point of the screen behind it, at the same height, so that it is seen over the middle of its tile.
    const Vec3 eye = anchor.InverseTransformPoint(camera->GetTransform().Position());
    const Vec3 behind(swayCenter.x, swayCenter.y, 0.0f);
    const float along = (swayCenter.z - eye.z) / (behind.z - eye.z);
    if (!std::isfinite(along) || along <= 0.0f || along > 1.0f)
        return Vec3(0.0f);

    const Vec3 seen = eye + (behind - eye) * along;
    return {seen.x - swayCenter.x, seen.y - swayCenter.y, 0.0f};
}

bool SpawnedItemCopy::FollowSight() {
    auto* component = dynamic_cast<Component*>(copy.Get());
    if (!component || !component->GetTransform().Parent())
        return false;

    const Vec3 shift = SightShiftWithin(*component->GetTransform().Parent());
    if (glm::distance(shift, sightShift) < LeastSightShift)
        return false;

    sightShift = shift;
    if (canTurn)
        Turn();
    else
        component->GetTransform().SetLocalPosition(restPosition + sightShift);
    return true;
}

void SpawnedItemCopy::ClearPlaceholders(GameObject& anchor) {
    for (ISpawnedItem* placeholder : anchor.GetComponentsInChildren<ISpawnedItem>(Inactive::Include))
        placeholder->Destroy();
}

void SpawnedItemCopy::Remove() {
    if (copy)
        copy->Destroy();
    copy = nullptr;
    renderers.clear();
}

void SpawnedItemCopy::ShowAs(const MaskedView& view) {
    if (view == shown)
        return;

    shown = view;
    for (const Handle<Renderer>& renderer : renderers) {
        if (renderer)
            ShowRenderer(*renderer, shown);
    }
}

} // namespace Marovane::UI
