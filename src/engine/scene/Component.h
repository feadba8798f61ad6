#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class Transform;

/// Landmarks for Component::Order.
namespace ExecutionOrder {
inline constexpr int input = -3000;
inline constexpr int eventSystem = -2000;
inline constexpr int providers = -1000;
inline constexpr int standard = 0;
} // namespace ExecutionOrder

/// A piece of behaviour that a GameObject owns. Include GameObject.h to derive from it.
///
/// An exception in a callback is logged and ends that callback alone. Let go of things in OnDisable or
/// OnDestroy: the destructor runs later, at the end of the frame, and may touch the scene through handles
/// only.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Neither is available in the constructor.
    GameObject& Owner() const { return *gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);

    /// True from just before OnEnable to just before OnDisable.
    bool IsActiveAndEnabled() const { return lifecycle.running; }

    /// At the end of the frame.
    void Destroy();

    /// Runs the callbacks and expires the handles inside this call. The memory lasts until the frame's end.
    void DestroyNow();

    /// Runs the first step at once. The routine stops when the object is switched off or this is destroyed,
    /// but not when this is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Lower is created, enabled and updated earlier, and disabled later. Among equals, parents come before
    /// their children, and updates follow the order of enabling. It must not change.
    virtual int Order() const { return ExecutionOrder::standard; }

    static void Describe(TypeBuilder<Component>& type);

protected:
    /// Once, when the object is first active, even if this is disabled. Authored fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before its first update, when all that was activated with it has been created and enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// After OnDisable, and only if OnCreate was called.
    virtual void OnDestroy() {}

    // For created components only. The first two also reach everything below the object that moves.
    virtual void OnBeforeParentChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class ComponentScheduler;

    // Override these where needed. They are private because the defaults take the component off that list.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Runs whichever of OnCreate, OnEnable and OnDisable has become due.
    void Synchronize();
    void FinishDestroying();
    void Run(void (Component::*callback)());
    void LogException() const;

    struct Lifecycle {
        bool running = false;
        bool creating = false;
        bool created = false;
        bool started = false;
        bool destroyed = false;
        bool hasRoutines = false;
        std::uint8_t listedIn = 0; ///< A bit for each of the scheduler's lists.
        std::uint8_t idleIn = 0;
    };

    Lifecycle lifecycle;
    bool enabledSelf = true;
    GameObject* gameObject = nullptr;
};

} // namespace Engine
