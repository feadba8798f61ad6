#pragma once

#include "game/actors/ModuleOverrides.h"

namespace Marovane::Actors {

/// An actor's stack of command groups. Closing a group takes up again what the one below was doing.
class ActorCommandResolver {
public:
    explicit ActorCommandResolver(const ModuleOverrideContainer& modules) : modules(modules) {}

    /// With no group open, the command is executed once and forgotten.
    void IssueCommand(std::shared_ptr<IActorCommand> command);
    void PushGroup();
    void PopGroup();

private:
    using ActorCommandGroup = std::vector<std::shared_ptr<IActorCommand>>;

    /// Takes a copy, since a command may issue others or open a group.
    void CallEach(ActorCommandGroup group, void (IActorCommand::*step)(const Modules&)) const;

    const ModuleOverrideContainer& modules;
    std::vector<ActorCommandGroup> commandStack;
};

} // namespace Marovane::Actors
