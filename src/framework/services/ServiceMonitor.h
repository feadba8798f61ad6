#pragma once

#include "framework/services/IServiceMonitor.h"

#include <vector>

namespace Tolvex::Services {

/// Runs the services' routines and calls their listeners, from the persistent "Service Monitor" object.
/// A listener added during a pass is called in that pass; one that throws ends the pass for that frame.
class ServiceMonitor final : public Component, public IServiceMonitor {
public:
    static ServiceMonitor& CreatePersistent();

    using IServiceMonitor::AddComponent;
    using IServiceMonitor::StartCoroutine;

    Component& Host() override { return *this; }

    void HookMonitorable(IMonitorable& monitorable) override;
    void AddUpdateListener(IUpdateListener& listener) override;
    void AddLateUpdateListener(ILateUpdateListener& listener) override;
    void AddFixedUpdateListener(IFixedUpdateListener& listener) override;
    void AddOnDestroyListener(IDestroyListener& listener) override;

    int ActiveOperations() const;
    int NumServices() const { return static_cast<int>(monitorables.size()); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    std::vector<IMonitorable*> monitorables;
    std::vector<IUpdateListener*> updateables;
    std::vector<ILateUpdateListener*> lateUpdateables;
    std::vector<IFixedUpdateListener*> fixedUpdateables;
    std::vector<IDestroyListener*> onDestroyListeners;
};

} // namespace Tolvex::Services
