/*
 * Puts a service in front of the activation behaviour and drives it from the monitor's updates.
 * Requests reach the behaviour only while CheckProvider reports success; otherwise Register and
 * Deregister return its result, and ManualUpdate a plain failure. Passes come from the timed
 * Update or from ManualUpdate, which leaves the timer alone. ActivatorModule builds the behaviour
 * and the service from its fields.
 */
#include "game/activation/ActivatorService.h"

#include "engine/base/Time.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Activation {

ActivatorService::ActivatorService(IServiceMonitor& monitor, std::unique_ptr<IActivationBehaviour> behaviour,
                                   float updateRate)
    : ServiceBase(monitor, "ActivatorService"), behaviour(std::move(behaviour)), updateRate(updateRate) {
    // Needs the member, since the parameter of the same name has been moved from. Without a
    // behaviour the service never asks for updates.
    if (this->behaviour)
        monitor.AddUpdateListener(*this);
}

OperationResult<> ActivatorService::Register(IActivateable& activateable, IActivationCondition& condition,
                                             ActivationOrderId order) {
    if (!CanRunPass())
        return CheckProvider(behaviour.get());
    return behaviour->Register(activateable, condition, order);
}

OperationResult<> ActivatorService::Deregister(IActivateable& activateable) {
    if (!CanRunPass())
        return CheckProvider(behaviour.get());
    return behaviour->Deregister(activateable);
}

OperationResult<> ActivatorService::ManualUpdate() {
    if (!CanRunPass())
        return OperationResult<>::Fail();

    behaviour->Update();
    return OperationResult<>::Succeed();
}

void ActivatorService::Update() {
    // With a rate of 0.1 and a pass at 5.0, an update at 5.05 is skipped and one at 5.15 runs.
    // Missed passes are not made up for.
    if (!CanRunPass() || Time::UnscaledNow() - lastUpdate <= updateRate)
        return;

    // Stored first, so that a pass that throws waits for its interval too.
    lastUpdate = Time::UnscaledNow();
    behaviour->Update();
}

bool ActivatorService::CanRunPass() const {
    return CheckProvider(behaviour.get()) == ServiceResultCode::Success;
}

void ActivatorModule::Describe(TypeBuilder<ActivatorModule>& type) {
    type.Field("updateRate", &ActivatorModule::updateRate);
    type.Field("deactivationDelay", &ActivatorModule::deactivationDelay);
    type.Field("order", &ActivatorModule::order);
}

void ActivatorModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    std::vector<ActivationOrderId> orderIds;
    for (const auto& definition : order) {
        // Unset entries leave no gap: from A, unset, B come the ranks 0 for A and 1 for B.
        if (definition)
            orderIds.push_back(definition->Id());
    }

    auto behaviour = std::make_unique<SmartActivationBehaviour>(deactivationDelay, std::move(orderIds));
    builder.Build<ActivatorService>(
        std::make_unique<ActivatorService>(monitor, std::move(behaviour), updateRate));
}

} // namespace Marovane::Activation
