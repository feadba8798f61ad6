#include "framework/services/ServiceMonitor.h"

#include "engine/base/Log.h"

namespace Tolvex::Services {
namespace {

/// By index, since a listener may add another.
template<class Listener>
void CallEach(const std::vector<Listener*>& listeners, void (Listener::*callback)()) {
    for (std::size_t index = 0; index < listeners.size(); ++index)
        (listeners[index]->*callback)();
}

} // namespace

ServiceMonitor& ServiceMonitor::CreatePersistent() {
    GameObject& object = GameObject::Create("Service Monitor");
    object.MakePersistent();
    return object.AddComponent<ServiceMonitor>();
}

void ServiceMonitor::HookMonitorable(IMonitorable& monitorable) {
    Log::Info("Service Monitored: {}", monitorable.Name());
    monitorables.push_back(&monitorable);
}

void ServiceMonitor::AddUpdateListener(IUpdateListener& listener) {
    updateables.push_back(&listener);
}

void ServiceMonitor::AddLateUpdateListener(ILateUpdateListener& listener) {
    lateUpdateables.push_back(&listener);
}

void ServiceMonitor::AddFixedUpdateListener(IFixedUpdateListener& listener) {
    fixedUpdateables.push_back(&listener);
}

void ServiceMonitor::AddOnDestroyListener(IDestroyListener& listener) {
    onDestroyListeners.push_back(&listener);
}

int ServiceMonitor::ActiveOperations() const {
    int total = 0;
    for (const IMonitorable* monitorable : monitorables)
        total += monitorable->ActiveOperations();
    return total;
}

void ServiceMonitor::OnUpdate() {
    CallEach(updateables, &IUpdateListener::Update);
}

void ServiceMonitor::OnLateUpdate() {
    CallEach(lateUpdateables, &ILateUpdateListener::LateUpdate);
}

void ServiceMonitor::OnFixedUpdate() {
    CallEach(fixedUpdateables, &IFixedUpdateListener::FixedUpdate);
}

void ServiceMonitor::OnDestroy() {
    CallEach(onDestroyListeners, &IDestroyListener::OnDestroy);
}

} // namespace Tolvex::Services
