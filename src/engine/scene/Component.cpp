/*
 * Leads a component through its life, from creation through enabling and disabling to destruction.
 * SetEnabled and FinishDestroying change a flag and leave it to Synchronize to compare the flags
 * with the object's state and run what is due. Callbacks go through Run, which logs an exception,
 * so the state change around them still completes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    enabledSelf = enabled;
    if (lifecycle.created)
        Synchronize();
}

void Component::Destroy() {
    Global<ComponentScheduler>().Defer({this, &Component::DestroyNow});
}

void Component::DestroyNow() {
    if (this == &GetTransform())
        throw std::logic_error("A transform goes only with its object.");
    if (lifecycle.destroyed)
        return;

    // The callbacks run while handles to this still work; then the handles expire, and only then
    // does the object let go of it.
    FinishDestroying();
    Expire();
    gameObject->Remove(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject->IsActiveInHierarchy() || lifecycle.destroyed) {
        Log::Warning("A routine cannot start on '{}', which is inactive.", gameObject->FullPath());
        return {};
    }

    lifecycle.hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    // The flag spares the search for a component that has started no routine since the last stop.
    if (std::exchange(lifecycle.hasRoutines, false))
        Routines::StopAllOf(*this);
}

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabledSelf);
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::OnFixedUpdate() {
    Global<ComponentScheduler>().MarkIdle(*this, UpdatePass::Fixed);
}

void Component::OnUpdate() {
    Global<ComponentScheduler>().MarkIdle(*this, UpdatePass::Frame);
}

void Component::OnLateUpdate() {
    Global<ComponentScheduler>().MarkIdle(*this, UpdatePass::Late);
}

void Component::Synchronize() {
    // Each callback may switch anything on or off, so the state is read anew after it.
    const auto isAwake = [this] { return gameObject->IsActiveInHierarchy() && !lifecycle.destroyed; };
    if (!lifecycle.created && isAwake()) {
        lifecycle.created = true;
        // Holds back enabling during OnCreate. If OnCreate calls SetEnabled(false), the nested
        // Synchronize finds nothing to change, and afterwards OnEnable is not run.
        lifecycle.creating = true;
        Run(&Component::OnCreate);
        lifecycle.creating = false;
    }

    const bool shouldRun = lifecycle.created && !lifecycle.creating && enabledSelf && isAwake();
    if (shouldRun != lifecycle.running) {
        // Set before the callback, so that a nested Synchronize compares against the new state and
        // does not run the same callback twice.
        lifecycle.running = shouldRun;
        Global<ComponentScheduler>().OnRunningChanged(*this);
        Run(shouldRun ? &Component::OnEnable : &Component::OnDisable);
    }

    if (!isAwake())
        StopAllCoroutines();
}

void Component::FinishDestroying() {
    if (std::exchange(lifecycle.destroyed, true))
        return;

    // With the destroyed flag set, this runs OnDisable if the component was running and stops its
    // routines.
    Synchronize();
    if (lifecycle.created)
        Run(&Component::OnDestroy);
}

void Component::Run(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        LogException();
    }
}

void Component::LogException() const {
    Log::Exception(std::current_exception(),
                   fmt::format("in {} of '{}'", TypeId::OfObject(*this).Name(), gameObject->FullPath()));
}

} // namespace Engine
