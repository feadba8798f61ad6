#include "game/widgets/items/SpawnedItemCopy.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Marovane::UI {
namespace {

/// Half of the copy's depth stands out of the screen, so that it rests on its tile.
constexpr float DepthFactor = 0.5f;

/// A selected copy turns this far to either side, and back, in this many seconds.
constexpr float SwayDegrees = 18.0f;
constexpr float SwaySeconds = 5.0f;

/// Of a tile's shorter side: how far past a mask's edge its copy has faded away.
constexpr float FadeShare = 0.35f;

const PropertyId opacityId = "_Opacity";

} // namespace

float VisibleShareOf(const RectTransform& rect, float edge) {
    float alpha = 1.0f;
    const Mask* mask = nullptr;
    for (const GameObject* object = &rect.Owner(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->Alpha();
        if (const auto* found = object->GetComponent<Mask>(); !mask && found && found->IsEnabled())
            mask = found;
    }
    if (!mask || alpha <= 0.0f || edge <= 0.0f)
        return alpha;

    const RectTransform& window = RectTransform::Require(mask->Owner());
    const auto corners = rect.WorldCorners();
    const Vec2 bottomLeft(window.InverseTransformPoint(corners[0]));
    const Vec2 topRight(window.InverseTransformPoint(corners[2]));
    const Rect room = window.LocalRect();

    // Negative once the rectangle crosses an edge, by as much as it does.
    const float inside = std::min({bottomLeft.x - room.Min().x, room.Max().x - topRight.x,
                                   bottomLeft.y - room.Min().y, room.Max().y - topRight.y});
    return alpha * Clamp01(1.0f + inside / edge);
}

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

    // Lifted off the screen by as much as a turn can swing its sides back, which the card would hide.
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

    if (!isTurning && swayTime == 0.0f)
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
        if (!renderer)
            continue;
        renderer->SetEnabled(opacity > 0.0f);
        renderer->Properties().SetFloat(opacityId, opacity);
    }
}

} // namespace Marovane::UI
