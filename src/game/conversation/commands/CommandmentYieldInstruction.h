#pragma once

#include "game/core/timing/ResultYieldInstruction.h"

namespace Marovane::Conversations {

enum class CommandmentResult { Timeout, Success, Failure, Aborted };

/// The wait for something that an actor was told to do. It reads as timed out until it is finished.
class CommandmentYieldInstruction : public ResultYieldInstruction<CommandmentResult> {
public:
    bool IsSuccess() const { return Result() == CommandmentResult::Success; }
    bool IsFailure() const { return Result() == CommandmentResult::Failure; }
    bool IsTimeout() const { return Result() == CommandmentResult::Timeout; }

    /// Only a bid reacts.
    virtual void Abort() {}

    using ResultYieldInstruction::Finish;
};

/// A command runs on even if this is dropped.
using Commandment = std::shared_ptr<CommandmentYieldInstruction>;

} // namespace Marovane::Conversations
