#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace Tolvex::Services {

/// What the monitor knows of a service.
class IMonitorable {
public:
    virtual ~IMonitorable() = default;

    virtual std::string_view Name() const = 0;
    virtual int ActiveOperations() const = 0;
};

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void Update() = 0;
};

class ILateUpdateListener {
public:
    virtual ~ILateUpdateListener() = default;
    virtual void LateUpdate() = 0;
};

class IFixedUpdateListener {
public:
    virtual ~IFixedUpdateListener() = default;
    virtual void FixedUpdate() = 0;
};

class IDestroyListener {
public:
    virtual ~IDestroyListener() = default;
    virtual void OnDestroy() = 0;
};

/// The services' one connection to the frame loop, since they live in no scene.
///
/// Listeners are called in the order added. They are neither owned nor ever removed, so each must be a
/// service or belong to one.
class IServiceMonitor {
public:
    virtual ~IServiceMonitor() = default;

    /// The persistent component on which the services' routines run.
    virtual Component& Host() = 0;

    virtual void HookMonitorable(IMonitorable& monitorable) = 0;
    virtual void AddUpdateListener(IUpdateListener& listener) = 0;
    virtual void AddLateUpdateListener(ILateUpdateListener& listener) = 0;
    virtual void AddFixedUpdateListener(IFixedUpdateListener& listener) = 0;
    virtual void AddOnDestroyListener(IDestroyListener& listener) = 0;

    RoutineHandle StartCoroutine(Routine routine) { return Host().StartCoroutine(std::move(routine)); }

    /// Adds a component to the monitor's object, where it outlives every scene.
    template<class T>
    T& AddComponent() {
        return Host().Owner().AddComponent<T>();
    }
};

} // namespace Tolvex::Services
