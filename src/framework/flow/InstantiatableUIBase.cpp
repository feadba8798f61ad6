/*
 * Lets a controller show, hide and end a canvas that may die before it does. The canvas is held by
 * a handle that tests false once it is gone, the data by shared ownership. Listeners and bindings
 * may end the canvas or the controller in the middle of a call, which decides the order of steps
 * in Show, Hide and Dispose.
 */
#include "framework/flow/InstantiatableUIBase.h"

#include "engine/ui/controls/Selectable.h"
#include "framework/flow/event_systems/ScrollRectChildEventInterceptor.h"

namespace Tolvex::Flow {
namespace {

using EventSystems::ScrollRectChildEventInterceptor;

/// Lets the wheel scroll a list from over any control in it. It waits for the list's items to be made.
Routine PassScrollingToLists(GameObject& screen) {
    co_await EndOfFrame{};
    co_await EndOfFrame{};

    // Outer views come first, so a control ends up with the innermost.
    for (ScrollView* view : screen.GetComponentsInChildren<ScrollView>()) {
        for (const Selectable* control : view->Owner().GetComponentsInChildren<Selectable>()) {
            // An existing interceptor is reused, so an inner view replaces the parent set by an
            // outer one, and showing the screen again adds no second component.
            auto* interceptor = control->Owner().GetComponent<ScrollRectChildEventInterceptor>();
            if (!interceptor)
                interceptor = &control->Owner().AddComponent<ScrollRectChildEventInterceptor>();
            interceptor->parentScrollRect = view;
        }
    }
}

} // namespace

InstantiatableUIBase::InstantiatableUIBase(InstantitatableCanvasBase& instance)
    : canvas(&instance), flowObject(instance.SharedFlowObject()), canvasType(TypeId::OfObject(instance)) {
    // Passes on the canvas's own end, for example with its scene; Dispose takes this listener off.
    instance.onDestroy.Add(this, &InstantiatableUIBase::RaiseDestroyed);
}

InstantiatableUIBase::~InstantiatableUIBase() {
    if (canvas)
        canvas->Owner().Destroy();
}

void InstantiatableUIBase::Show() {
    if (!canvas || IsCanvasActive())
        return;

    // The object must be active before the coroutine starts. The handle is tested again because a
    // binding may dispose the screen as it wakes.
    canvas->Owner().SetActive(true);
    if (canvas)
        StartCoroutine(PassScrollingToLists(canvas->Owner()));
    onShow.Raise();
}

void InstantiatableUIBase::Hide() {
    if (!IsCanvasActive())
        return;

    // A listener may destroy this controller.
    const Handle<InstantitatableCanvasBase> shown = canvas;
    // Raised while the canvas is still active, so listeners still find the screen showing.
    onHide.Raise();
    if (shown)
        shown->Owner().SetActive(false);
}

void InstantiatableUIBase::Dispose() {
    if (canvas) {
        // Otherwise the canvas's end would raise onDestroy again, after the direct raise below.
        canvas->onDestroy.Remove(this, &InstantiatableUIBase::RaiseDestroyed);
        canvas->Owner().Destroy();
    } else {
        Log::Warning("{} already destroyed", canvasType.Name());
    }
    onDestroy.Raise();
}

void InstantiatableUIBase::SetParent(Transform* parent) {
    if (canvas)
        canvas->Owner().SetParent(parent ? &parent->Owner() : nullptr, Keep::Local);
}

void InstantiatableUIBase::MoveToScene(Scene& scene) {
    canvas->Owner().MoveToScene(scene);
}

void InstantiatableUIBase::DontDestroyOnLoad() {
    canvas->Owner().MakePersistent();
}

RoutineHandle InstantiatableUIBase::StartCoroutine(Routine routine) {
    // Without a canvas the routine is dropped and the caller gets an empty handle.
    return canvas ? canvas->StartCoroutine(std::move(routine)) : RoutineHandle();
}

void InstantiatableUIBase::LogMissingSelectable(TypeId type) const {
    Log::Error("A selectable is null in  {} (type: {})", TypeId::OfObject(*this).Name(), type.Name());
}

} // namespace Tolvex::Flow
