#pragma once

#include "game/contracts/actors/IActor.h"

#include <vector>

namespace Marovane::Actors {

/// An actor's stack of motors. It owns them all, and the top one is the current one.
class ModuleOverrideContainer : public Trackable {
public:
    /// Holds the null motor until it is given its base.
    ModuleOverrideContainer();

    void SetBase(std::shared_ptr<IActorMotor> motor) { motors.front() = std::move(motor); }
    const std::shared_ptr<IActorMotor>& Current() const { return motors.back(); }
    /// The first met walking the stack from the top down, which is the current one too.
    const std::shared_ptr<IActorMotor>& Base() const { return Current(); }

    /// A handle onto this stack, which changes nothing by itself and may outlive it.
    std::unique_ptr<IModuleOverride> Push();

private:
    friend class StackModuleOverride;

    void PushMotor(std::shared_ptr<IActorMotor> motor);
    void PopMotor();

    std::vector<std::shared_ptr<IActorMotor>> motors;
};

/// Pop takes off as many motors as this handle put on, whichever are on top by then.
class StackModuleOverride final : public IModuleOverride {
public:
    explicit StackModuleOverride(ModuleOverrideContainer& container) : container(&container) {}

    void Override(Modules overrides) override;
    void Pop() override;

private:
    Handle<ModuleOverrideContainer> container;
    int pushedCount = 0;
};

/// What an actor that allows no overrides hands out: it destroys every motor offered to it.
class ForbiddenModuleOverride final : public IModuleOverride {
public:
    void Override(Modules overrides) override;
    void Pop() override {}
};

class NullModuleOverride final : public IModuleOverride {
public:
    void Override(Modules) override {}
    void Pop() override {}
};

/// Hands one and the same motor to several actors.
class MultiTargetModuleOverride final : public IModuleOverride {
public:
    explicit MultiTargetModuleOverride(std::vector<std::unique_ptr<IModuleOverride>> targets)
        : targets(std::move(targets)) {}

    void Override(Modules overrides) override;
    void Pop() override;

private:
    std::vector<std::unique_ptr<IModuleOverride>> targets;
};

} // namespace Marovane::Actors
