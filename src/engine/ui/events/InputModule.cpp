/*
 * Holds what input modules share: choosing a hit, turning a stick or key vector into a direction,
 * and keeping the hover state of a pointer. Enabling or disabling a module makes the event system
 * refresh its modules. The hover state lives in the pointer's `pointerEnter` and `hovered`, which
 * HandlePointerExitAndEnter updates together.
 */
#include "engine/ui/events/InputModule.h"

#include "engine/ui/events/UiEvents.h"

namespace Engine {

namespace {

/// From an object upwards, stopping short of the root. Handlers may move or destroy any of them meanwhile.
std::vector<Handle<GameObject>> ChainBelow(GameObject* object, const GameObject* root) {
    std::vector<Handle<GameObject>> chain;
    for (; object && object != root; object = object->Parent())
        chain.emplace_back(object);
    return chain;
}

} // namespace

RaycastResult InputModule::FindFirstRaycast(std::span<const RaycastResult> hits) {
    const auto found =
        std::ranges::find_if(hits, [](const RaycastResult& hit) { return bool(hit.gameObject); });
    return found == hits.end() ? RaycastResult{} : *found;
}

MoveDirection InputModule::DetermineMoveDirection(Vec2 move, float deadZone) {
    // Squares are compared to spare a root. With the default zone of 0.6, (0.4, 0.4) gives 0.32
    // against 0.36 and is None, while (0.5, 0.5) gives 0.5 and, being a tie, goes Up.
    if (LengthSquared(move) < deadZone * deadZone)
        return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y))
        return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* InputModule::FindCommonRoot(GameObject* first, GameObject* second) {
    if (!second)
        return nullptr;

    // Climbs from `first` until `second` lies within it; objects in separate trees end at null.
    while (first && !second->IsOrIsBelow(*first))
        first = first->Parent();
    return first;
}

void InputModule::OnEnable() {
    eventSystem = &Owner().RequireComponent<EventSystem>();
    eventSystem->RefreshModules();
}

void InputModule::OnDisable() {
    if (eventSystem)
        eventSystem->RefreshModules();
}

void InputModule::HandlePointerExitAndEnter(PointerEventData& pointer, const Handle<GameObject>& target,
                                            const std::function<void()>& onLeft) {
    // With either end missing there is no common root to stop at, so everything recorded as
    // hovered gets its exit, even where the object last entered is gone. The list is emptied
    // before the first handler runs.
    if (!target || !pointer.pointerEnter) {
        for (const Handle<GameObject>& hovered : std::exchange(pointer.hovered, {}))
            UiEvents::Send(hovered, pointer, &IPointerExitHandler::OnPointerExit);
        pointer.pointerEnter = nullptr;
    }
    if (!target || pointer.pointerEnter == target)
        return;

    // Going from C in A/B/C to D in A/D, the common root is A: C and B get exit, D gets enter, and
    // A hears nothing.
    const GameObject* commonRoot = FindCommonRoot(pointer.pointerEnter.Get(), target.Get());
    if (pointer.pointerEnter) {
        for (const Handle<GameObject>& left : ChainBelow(pointer.pointerEnter.Get(), commonRoot)) {
            UiEvents::Send(left, pointer, &IPointerExitHandler::OnPointerExit);
            std::erase(pointer.hovered, left);
        }
        if (onLeft)
            onLeft();
    }

    // Set before the enter events go out, so their handlers already see the new target.
    pointer.pointerEnter = target;
    for (const Handle<GameObject>& reached : ChainBelow(target.Get(), commonRoot)) {
        UiEvents::Send(reached, pointer, &IPointerEnterHandler::OnPointerEnter);
        pointer.hovered.push_back(reached);
    }
}

} // namespace Engine
