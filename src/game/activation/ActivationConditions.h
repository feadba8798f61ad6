#pragma once

#include "game/contracts/activation/IActivator.h"

#include <algorithm>
#include <vector>

namespace Marovane::Activation {

class AlwaysActivateActivationCondition final : public IActivationCondition {
public:
    bool IsEligibleForActivation() override { return true; }
    bool IsEligibleForDeactivation() override { return false; }
};

/// On when all of its conditions agree, off as soon as one asks for it. It owns none, and skips those that
/// are gone.
class CompositeActivationCondition final : public IActivationCondition {
public:
    explicit CompositeActivationCondition(std::vector<Handle<IActivationCondition>> conditions)
        : conditions(std::move(conditions)) {}

    bool IsEligibleForActivation() override {
        return std::ranges::all_of(conditions, [](const auto& condition) {
            return !condition || condition->IsEligibleForActivation();
        });
    }

    bool IsEligibleForDeactivation() override {
        return std::ranges::any_of(conditions, [](const auto& condition) {
            return condition && condition->IsEligibleForDeactivation();
        });
    }

private:
    std::vector<Handle<IActivationCondition>> conditions;
};

} // namespace Marovane::Activation
