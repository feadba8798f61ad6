#include "game/widgets/items/SpawnedItemCopy.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "game/widgets/space/Graphic3D.h"

namespace Marovane::UI {
namespace {

/// Half of the copy's depth stands out of the screen, so that it rests on its tile.
constexpr float DepthFactor = 0.5f;

/// A selected copy turns this far to either side, and back, in this many seconds.
constexpr float SwayDegrees = 18.0f;
constexpr float SwaySeconds = 5.0f;
constexpr float TurningScale = 0.88f;

/// Of a tile's shorter side: how far past a mask's edge its copy has faded away.
constexpr float FadeShare = 0.35f;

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

    opacity = 1.0f;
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

    if (!canTurn)
        return;

    // Smaller, since nearer the eye it looks larger and turning widens it; and lifted off the screen by as much as
    // a turn can swing its sides back, which the card would hide.
    transform.SetLocalScale(transform.LocalScale() * TurningScale);
    restPosition = swayCenter + (restPosition - swayCenter) * TurningScale;
    const Vec2 room = bounds.Size();
    const Vec3 lift =
        -Axis::forward * std::max(room.x, room.y) * 0.5f * std::sin(SwayDegrees * degreesToRadians);
    restPosition += lift;
    swayCenter += lift;
    Turn();
}

void SpawnedItemCopy::Follow(const RectTransform& anchor, bool isTurning) {
    if (!copy)
        return;

    const Vec2 size = anchor.Size();
    SetOpacity(VisibleShareOf(anchor, FadeShare * std::min(size.x, size.y)));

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

    transform.SetLocalPosition(swayCenter + turn * (restPosition - swayCenter));
    transform.SetLocalRotation(turn);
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

void SpawnedItemCopy::SetOpacity(float value) {
    if (value == opacity)
        return;

    opacity = value;
    for (const Handle<Renderer>& renderer : renderers) {
        if (renderer)
            FadeRenderer(*renderer, opacity);
    }
}

} // namespace Marovane::UI
