#pragma once

#include "game/actors/brain/ComplexResolver.h"
#include "game/core/fsm/IFSMState.h"

namespace Marovane::Actors {

/// Where a brain's state declares which messages it handles while it is active.
class IResolutionConfigurer {
public:
    virtual ~IResolutionConfigurer() = default;

    /// The actor's table serves the kind.
    template<IMessage Message>
    void Activate(ActivationCallback onResolution = {}) {
        ActivateKind(MessageKey::Of<Message>(), std::move(onResolution));
    }

    /// The state answers the kind itself.
    template<IMessage Message>
    void Override(OverrideFunction function) {
        OverrideKind(MessageKey::Of<Message>(), std::move(function));
    }

private:
    virtual void ActivateKind(MessageKey kind, ActivationCallback onResolution) = 0;
    virtual void OverrideKind(MessageKey kind, OverrideFunction function) = 0;
};

class IConfigurableResolvingFSMState : public IFSMState, public virtual Trackable {
public:
    /// Runs before Enter and again before Exit, and must make equal calls both times.
    virtual void ConfigureResolution(IResolutionConfigurer& configurer) = 0;
};

/// Turns a state's declaration into registrations with the router on entry, and removes them on exit.
class ResolvingFSMState final : public IFSMState, private IResolutionConfigurer {
public:
    ResolvingFSMState(std::shared_ptr<IComplexResolver> resolver,
                      std::shared_ptr<IConfigurableResolvingFSMState> state)
        : resolver(std::move(resolver)), state(std::move(state)) {}

    void Enter() override;
    void Exit() override;
    void Update(float delta) override { state->Update(delta); }
    void Destroy() override { state->Destroy(); }
    std::string ToString() const override { return "ResolvingFSMState<" + state->ToString() + ">"; }

private:
    void ActivateKind(MessageKey kind, ActivationCallback onResolution) override;
    void OverrideKind(MessageKey kind, OverrideFunction function) override;

    std::shared_ptr<IComplexResolver> resolver;
    std::shared_ptr<IConfigurableResolvingFSMState> state;
    bool isEntering = false;
};

} // namespace Marovane::Actors
