/*
 * Declares the wait for a painting at an easel, the result that it ends with, and the asset that
 * starts it with a chosen mode.
 */
#pragma once

#include "engine/base/Routine.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/core/timing/ResultYieldInstruction.h"

namespace Marovane::Conversations {

struct EaselPaintingResult {
    Handle<IActor> easel;
    bool finished = false; ///< The player confirmed the painting and took it along.
};

/// Walks the painter up to the easel, and ends when the painting there does.
class EaselPaintingDialogYieldInstruction final : public ResultYieldInstruction<EaselPaintingResult> {
public:
    static std::shared_ptr<EaselPaintingDialogYieldInstruction> Start(IActor& painter, IActor& easel,
                                                                      PaintingModeId mode);

    // Both questions make sense only once the wait is over: finished starts out false, so a
    // default result reads as aborted.
    bool FinishedPainting() const { return Result().finished; }
    bool AbortedPainting() const { return !Result().finished; }

private:
    // Static, with the wait passed as a shared pointer, so that the coroutine itself keeps it
    // alive while it runs.
    static Routine WalkUpAndPaint(std::shared_ptr<EaselPaintingDialogYieldInstruction> self,
                                  PaintingModeId mode);

    // Works on a plain this, which holds because WalkUpAndPaint keeps its shared pointer while it
    // awaits this.
    Routine Await(WaitablePtr<> reply) const;
    void OnPaintingEnded(bool wantsTake);

    // A key of its own for the listener, so that RemoveAllOf takes off this wait's and leaves
    // those of others.
    struct Subscription : Trackable {};

    Handle<IActor> painter;
    Handle<IActor> easel;
    Subscription subscription;
};

class EaselPaintingDialogConfig final : public Asset {
public:
    Ref<PaintingModeDefinition> mode;

    std::shared_ptr<EaselPaintingDialogYieldInstruction> Run(IActor& painter, IActor& easel) const;

    static void Describe(TypeBuilder<EaselPaintingDialogConfig>& type);
};

} // namespace Marovane::Conversations
