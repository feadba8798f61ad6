/*
 * Sends a painter to an easel, turns them towards it and hands over to the painting runner, behind
 * a wait that the caller gets at once. Start launches WalkUpAndPaint, which waits for each reply
 * in turn before it begins the painting. Success, failure and a lost actor all end in
 * OnPaintingEnded, which drops the subscription and finishes the wait.
 */
#include "game/conversation/commands/EaselPaintingDialogConfig.h"

#include "engine/scene/GameObject.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {
namespace {

// Falls back to the easel's own position if it isn't a component or has no interactable on it or
// below it.
Vec3 StandingPoint(const IActor& painter, const IActor& easel) {
    const auto* component = dynamic_cast<const Component*>(&easel);
    const auto* interactable =
        component ? component->Owner().GetComponentInChildren<IInteractable>() : nullptr;
    return interactable ? interactable->CalculateInteractionPoint(painter.Position()) : easel.Position();
}

} // namespace

std::shared_ptr<EaselPaintingDialogYieldInstruction>
EaselPaintingDialogYieldInstruction::Start(IActor& painter, IActor& easel, PaintingModeId mode) {
    const auto wait = std::make_shared<EaselPaintingDialogYieldInstruction>();
    // Both handles are set before the coroutine starts, since it copies them first thing.
    wait->painter = &painter;
    wait->easel = &easel;
    Inject::Get<ICoroutineHost>()->StartCoroutine(WalkUpAndPaint(wait, mode));
    return wait;
}

Routine
EaselPaintingDialogYieldInstruction::WalkUpAndPaint(std::shared_ptr<EaselPaintingDialogYieldInstruction> self,
                                                    PaintingModeId mode) {
    const Handle<IActor> painter = self->painter;
    const Handle<IActor> easel = self->easel;

    co_await self->Await(
        painter->SendMessage(MoveToPointMessage{.destination = StandingPoint(*painter, *easel)}));
    // Either actor may vanish during a wait, so the handles are tested again after each one.
    if (painter && easel)
        co_await self->Await(painter->SendMessage(LookAtPointMessage{.point = easel->Position()}));
    if (!painter || !easel)
        co_return self->OnPaintingEnded(false);

    // Subscribed first, since the runner may finish inside Begin.
    const auto runner = Inject::Get<IEaselPaintingRunner>();
    // The listener holds a raw pointer and so doesn't keep the wait alive.
    runner->onFinish.Add(&self->subscription,
                         [wait = self.get()](bool wantsTake) { wait->OnPaintingEnded(wantsTake); });
    // If Begin fails, the wait is ended here rather than left to an onFinish that may not come.
    if (!Log::Guard([&] { runner->Begin(*painter, *easel, mode); }))
        self->OnPaintingEnded(false);
}

// Watches the painter as well as the reply, so a painter who disappears can't leave the routine
// waiting for an answer.
Routine EaselPaintingDialogYieldInstruction::Await(WaitablePtr<> reply) const {
    while (painter && !reply->IsDone())
        co_await NextFrame();
}

void EaselPaintingDialogYieldInstruction::OnPaintingEnded(bool wantsTake) {
    // After an early exit nothing has been subscribed yet, and there is nothing to remove.
    Inject::Get<IEaselPaintingRunner>()->onFinish.RemoveAllOf(subscription);
    Finish({easel, wantsTake});
}

std::shared_ptr<EaselPaintingDialogYieldInstruction> EaselPaintingDialogConfig::Run(IActor& painter,
                                                                                    IActor& easel) const {
    return EaselPaintingDialogYieldInstruction::Start(painter, easel, mode ? mode->Id() : PaintingModeId());
}

void EaselPaintingDialogConfig::Describe(TypeBuilder<EaselPaintingDialogConfig>& type) {
    type.Field("mode", &EaselPaintingDialogConfig::mode).Shorthand();
}

} // namespace Marovane::Conversations
