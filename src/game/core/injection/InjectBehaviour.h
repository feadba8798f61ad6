#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/injection/InjectToggles.h"

namespace Marovane {

/// A component that provides services while it is enabled. The provider enabled last is the current
/// one; disabling it returns to the neutral default, even while an earlier one is still enabled.
///
/// A subclass that overrides OnEnable or OnDisable must call this class's from its own.
class InjectBehaviour : public Component, protected IInjectionDefiner {
public:
    /// Providers are ready before any other component looks for them.
    int Order() const override { return ExecutionOrder::providers; }

protected:
    /// Calls `definer.DefineAs<IService>(this)` for each interface. Runs once, at the first enable.
    virtual void DefineInject(IInjectionDefiner& definer) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Define(std::unique_ptr<InjectToggle> toggle) final;

    InjectToggles injectedAs;
    bool isDefined = false;
};

} // namespace Marovane
