/*
 * Declares the service that hands registrations to an activation behaviour and runs its passes on
 * a timer, and the module that configures both.
 */
#pragma once

#include "framework/services/ServiceBase.h"
#include "framework/services/startup/ServiceModule.h"
#include "game/activation/ActivationBehaviours.h"

namespace Marovane::Activation {

class ActivatorService final : public ServiceBase, private IUpdateListener {
public:
    /// `updateRate` is the real time between two passes, in seconds.
    ActivatorService(IServiceMonitor& monitor, std::unique_ptr<IActivationBehaviour> behaviour,
                     float updateRate);

    OperationResult<> Register(IActivateable& activateable, IActivationCondition& condition,
                               ActivationOrderId order);
    OperationResult<> Deregister(IActivateable& activateable);
    OperationResult<> ManualUpdate();

private:
    void Update() override;
    bool CanRunPass() const;

    // Owned, and fixed for the life of the service.
    std::unique_ptr<IActivationBehaviour> behaviour;
    float updateRate;
    // Unscaled time of the last timed pass. Manual passes do not move it.
    float lastUpdate = 0.0f;
};

class ActivatorModule final : public ServiceModule {
public:
    // Seconds between passes, so a higher value means fewer of them.
    float updateRate = 0.1f;
    float deactivationDelay = 1.0f; ///< An object stays on for at least this many real seconds.
    // Earlier groups are toggled first within a pass, when going off as well as when coming on.
    std::vector<Ref<ActivationOrderIdDefinition>> order;

    static void Describe(TypeBuilder<ActivatorModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
};

} // namespace Marovane::Activation
