/*
 * Runs the input modules, sorts what lies under the pointer and keeps the selection. In each
 * update the first enabled system lets its listed modules sample and update, chooses one of them
 * and lets that one process. The list comes from RefreshModules, and changes of the current module
 * go through SwitchTo, which pairs deactivation with activation. The latest press is kept outside
 * the systems, so the static methods work without one.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/graphics/EnabledList.h"
#include "engine/os/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldsItsPlace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/events/UiEvents.h"

namespace Engine {

namespace {

constexpr float doubleTapSeconds = 0.3f;
constexpr float touchTargetPoints = 48.0f;

struct LatestPress {
    std::optional<PointerPress> press;
};

} // namespace

bool PointerPress::IsRepeatedAt(Vec2 point) const {
    const Vec2i window = Window::Size();
    const float pixelsPerPoint = static_cast<float>(std::min(window.x, window.y)) / pointsOnShorterSide;
    // Where the window's shorter side has twice as many pixels as points, the reach is 96 pixels.
    // Unscaled time keeps the limit the same when the game is slowed or paused.
    const float reach = touchTargetPoints * pixelsPerPoint;
    return Time::UnscaledNow() - time < doubleTapSeconds && LengthSquared(point - position) <= reach * reach;
}

// Replaces the earlier press, so ask LastPress first when looking for a double tap: a press
// compared with itself would count as repeated.
void EventSystem::NotePress(Vec2 position) {
    Global<LatestPress>().press = PointerPress{position, Time::UnscaledNow()};
}

std::optional<PointerPress> EventSystem::LastPress() {
    return Global<LatestPress>().press;
}

EventSystem* EventSystem::Current() {
    const auto enabled = EnabledList<EventSystem>::All();
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    results.clear();
    for (Raycaster* raycaster : Raycaster::All())
        raycaster->Raycast(pointer, results);

    std::ranges::sort(results, std::greater(), [](const RaycastResult& hit) {
        const Canvas* canvas = hit.module ? hit.module->GetCanvas() : nullptr;
        const int rank = canvas ? canvas->StackingRank() : 0;
        // The greatest tuple comes first. Distance and index are negated, so of two hits that are
        // otherwise equal the one at 2 precedes the one at 5. The index settles the remaining
        // ties, since this sort does not keep equal elements in order.
        return std::tuple(hit.sortingLayer, hit.sortingOrder, rank, hit.depth, -hit.distance, -hit.index);
    });
    LetsTapsThrough::PassOver(results);
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected == object)
        return;

    // Changed before any event goes out, so that handlers see the new selection and may call this
    // method again.
    const Handle<GameObject> previous = std::exchange(selected, object);
    // Going from A to none and then to B leaves A as the last selected, as an empty selection is
    // not recorded.
    if (previous)
        lastSelected = previous;

    BaseEventData event;
    UiEvents::Send(previous, event, &IDeselectHandler::OnDeselect);
    // If a deselect handler has selected something else, that nested call has sent its own select,
    // and this one would be out of date.
    if (selected == object)
        UiEvents::Send(selected, event, &ISelectHandler::OnSelect);
}

void EventSystem::SetSteeredByKeys(bool value) {
    if (std::exchange(isSteeredByKeys, value) == value)
        return;

    // Controls selected without a select event, as a grid's hotkeys select theirs, change with it too.
    for (Selectable* control : EnabledList<Selectable>::All())
        control->RefreshState();
}

// OnUpdate samples and updates only what is in this list, so a newly enabled module waits until
// this has run.
void EventSystem::RefreshModules() {
    modules = Owner().GetComponents<InputModule>();
    std::erase_if(modules, [](const InputModule* module) { return !module->IsActiveAndEnabled(); });
}

void EventSystem::OnEnable() {
    EnabledList<EventSystem>::Add(this);
}

void EventSystem::OnDisable() {
    // Deactivates the module while this system is still in the enabled list.
    SwitchTo(nullptr);
    EnabledList<EventSystem>::Remove(this);
}

void EventSystem::OnUpdate() {
    if (Current() != this)
        return;

    // All modules take in this frame's input before the choice, including those that are not
    // current.
    for (InputModule* module : modules) {
        module->Input().Sample();
        module->UpdateModule();
    }
    SwitchTo(ChooseModule());
    if (currentModule)
        currentModule->Process();
}

// A module that asks for activation wins, the earliest in the list first. Otherwise the current
// one stays while it is enabled, so control does not jump back without cause; only then does the
// first supported one step in.
InputModule* EventSystem::ChooseModule() const {
    for (InputModule* module : modules) {
        if (module->IsModuleSupported() && module->ShouldActivateModule())
            return module;
    }
    if (currentModule && currentModule->IsActiveAndEnabled())
        return currentModule.Get();

    const auto supported = std::ranges::find_if(modules, &InputModule::IsModuleSupported);
    return supported == modules.end() ? nullptr : *supported;
}

void EventSystem::SwitchTo(InputModule* module) {
    if (currentModule == module)
        return;

    // A module that no longer exists gives an empty handle and is not called. While the old one
    // deactivates, CurrentModule already returns the new one.
    if (const Handle<InputModule> previous = std::exchange(currentModule, module))
        previous->DeactivateModule();
    if (module)
        module->ActivateModule();
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::dragThreshold).Range(0.0f, 1000.0f);
    type.Field("sendsNavigationEvents", &EventSystem::sendsNavigationEvents);
    type.Field("firstSelected", &EventSystem::firstSelected);
}

} // namespace Engine
