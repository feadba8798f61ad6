#pragma once

#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane {

/// Runs routines on the component that it is, for as long as that lives.
template<std::derived_from<Component> Base>
class ComponentCoroutineHost : public Base, public ICoroutineHost {
public:
    RoutineHandle StartCoroutine(Routine routine) final { return Base::StartCoroutine(std::move(routine)); }
    void StopCoroutine(RoutineHandle handle) final { handle.Stop(); }
};

/// A host for code that does without the service registry.
class MonoCoroutineHost final : public ComponentCoroutineHost<Component> {
public:
    static MonoCoroutineHost& CreatePersistent() {
        GameObject& object = GameObject::Create("MonoCoroutineHost - Persistent");
        object.MakePersistent();
        return object.AddComponent<MonoCoroutineHost>();
    }
};

/// The provider that start-up puts on the persistent object.
class InjectableCoroutineHost final : public ComponentCoroutineHost<InjectBehaviour> {
private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<ICoroutineHost>(this); }
};

} // namespace Marovane
