#pragma once

#include "game/core/IReferable.h"
#include "game/core/timing/ResultYieldInstruction.h"

#include <memory>
#include <string>

namespace Marovane {

class IBlackboard;

/// The wait for a change of avatar, as its caller sees it.
class AvatarSelectionYieldInstruction : public YieldInstruction {
public:
    bool KeepWaiting() override { return !isDone; }

    float Progress() const { return progress; }
    void SetProgress(float value) { progress = value; }

    bool IsError() const { return isError; }
    const std::string& ErrorMessage() const { return errorMessage; }

    void Finish() {
        isError = false;
        isDone = true;
    }

    void Fail(std::string message) {
        errorMessage = std::move(message);
        isError = true;
        isDone = true;
    }

private:
    float progress = 0.0f;
    bool isDone = false;
    bool isError = false;
    std::string errorMessage;
};

/// The handshake between an avatar and the selection service. The avatar finishes it when it is prepared,
/// waits until the service has decided, and swaps itself in unless the decision was to cancel.
class AvatarLoadInstruction final : public AvatarSelectionYieldInstruction {
public:
    bool IsCommited() const { return isCommited; }
    bool IsCancelled() const { return isCancelled; }

    bool KeepWaiting() override { return !isCancelled && AvatarSelectionYieldInstruction::KeepWaiting(); }

    void Commit() { isCommited = true; }

    void Cancel() {
        isCommited = true;
        isCancelled = true;
    }

private:
    bool isCommited = false;
    bool isCancelled = false;
};

/// One of the bodies that the player can wear.
class IAvatar : public virtual IReferable {
public:
    /// Starts preparing the avatar and returns at once. `metadata` may be null.
    virtual std::shared_ptr<AvatarLoadInstruction> MakeActive(std::shared_ptr<IBlackboard> metadata) = 0;

    /// Takes it off the screen at once.
    virtual void Deactivate() = 0;
};

} // namespace Marovane
