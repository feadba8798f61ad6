/*
 * Executes an actor's commands and remembers them by group, so that opening a group pauses the one
 * below and closing it executes that one again.
 */
#include "game/actors/ActorCommandResolver.h"

namespace Marovane::Actors {

void ActorCommandResolver::IssueCommand(std::shared_ptr<IActorCommand> command) {
    // Remembered before it runs, so that a group opened by the command itself pauses it too.
    if (!commandStack.empty())
        commandStack.back().push_back(command);
    command->Execute({modules.Current()});
}

void ActorCommandResolver::PushGroup() {
    if (!commandStack.empty())
        CallEach(commandStack.back(), &IActorCommand::Pause);
    commandStack.emplace_back();
}

void ActorCommandResolver::PopGroup() {
    if (commandStack.empty())
        return;

    ActorCommandGroup closed = std::move(commandStack.back());
    commandStack.pop_back();
    CallEach(std::move(closed), &IActorCommand::Pause);

    // Runs every remembered command again in the order of issue, so a command must bear repeated
    // execution.
    if (!commandStack.empty())
        CallEach(commandStack.back(), &IActorCommand::Execute);
}

void ActorCommandResolver::CallEach(ActorCommandGroup group,
                                    void (IActorCommand::*step)(const Modules&)) const {
    const Modules current{modules.Current()};
    for (const auto& command : group)
        (*command.*step)(current);
}

} // namespace Marovane::Actors
