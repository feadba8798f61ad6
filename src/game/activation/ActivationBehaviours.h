#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"
#include "game/contracts/activation/ActivationOrderId.h"
#include "game/contracts/activation/IActivator.h"

#include <memory>
#include <vector>

namespace Marovane::Activation {

/// The policy behind the activation service.
class IActivationBehaviour : public IProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    virtual OperationResult<> Register(IActivateable& object, IActivationCondition& condition,
                                       ActivationOrderId order) = 0;
    virtual OperationResult<> Deregister(IActivateable& object) = 0;
    virtual void Update() = 0;
};

/// Asks every condition first and toggles afterwards, group by group, so that a pass sees one state of the
/// world.
class SmartActivationBehaviour final : public IActivationBehaviour {
public:
    /// Groups that `activationOrders` does not list come last.
    SmartActivationBehaviour(float deactivationDelay, std::vector<ActivationOrderId> activationOrders)
        : deactivationDelay(deactivationDelay), activationOrders(std::move(activationOrders)) {}

    OperationResult<> Register(IActivateable& object, IActivationCondition& condition,
                               ActivationOrderId order) override;
    OperationResult<> Deregister(IActivateable& object) override;
    void Update() override;

private:
    struct ConditionallyActivateable {
        Handle<IActivateable> activateable;
        Handle<IActivationCondition> condition;
        std::ptrdiff_t rank = 0; ///< The place of its group in the order.
        bool isActivated = false;
        float lastActivated = 0.0f;
    };

    /// Shared, since a toggle may deregister what the same pass has yet to toggle.
    using Registration = std::shared_ptr<ConditionallyActivateable>;

    bool Remove(const IActivateable& object);
    bool IsDue(const ConditionallyActivateable& registration) const;
    static void Toggle(ConditionallyActivateable& registration);

    float deactivationDelay;
    std::vector<ActivationOrderId> activationOrders;
    std::vector<Registration> registeredObjects; ///< By rank, then by age.

    /// What the outermost pass toggles, kept between passes so that a steady pass does not allocate. A pass that
    /// a toggle asks for has a list of its own.
    std::vector<Registration> dueInOuterPass;
    bool isPassing = false;
};

/// Each logs what the object throws, so that one broken object does not hold back the others.
void SafeActivate(IActivateable& activateable);
void SafeDeactivate(IActivateable& activateable);

} // namespace Marovane::Activation
