/*
 * Declares the broadcaster that maps cinematic events to their receivers, and the wait that it
 * returns when several of them start at once. The batch keeps no state but the waits it shares
 * with the receivers, and asks them afresh at each question.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/core/injection/InjectBehaviour.h"

#include <map>
#include <vector>

namespace Marovane::Conversations {

/// Stands for several waits: done, or cancelled, when all of them are.
class BatchWaitable final : public IWaitable<> {
public:
    // An empty list would read as both done and cancelled, since all_of holds for no elements;
    // StartEvent builds a batch only from two or more parts.
    explicit BatchWaitable(std::vector<WaitablePtr<>> waitables) : waitables(std::move(waitables)) {}

    bool IsDone() const override { return std::ranges::all_of(waitables, &IWaitable::IsDone); }
    // With one of two parts cancelled this is still false.
    bool IsCancelled() const override { return std::ranges::all_of(waitables, &IWaitable::IsCancelled); }

    void Cancel() override {
        for (const WaitablePtr<>& waitable : waitables)
            waitable->Cancel();
    }

private:
    std::vector<WaitablePtr<>> waitables;
};

class MonoCinematicEventBroadcaster final : public InjectBehaviour, public ICinematicEventBroadcaster {
public:
    /// Starts the receivers in the order in which they were added.
    WaitablePtr<> StartEvent(CinematicEventId eventId) override;
    void AddReceiver(CinematicEventId eventId, ICinematicEventReceiver& receiver) override;
    void RemoveReceiver(CinematicEventId eventId, ICinematicEventReceiver& receiver) override;

private:
    void DefineInject(IInjectionDefiner& definer) override {
        definer.DefineAs<ICinematicEventBroadcaster>(this);
    }

    // The handles don't own the receivers, and an event keeps its entry, with an empty list, after
    // its last receiver has gone.
    std::map<CinematicEventId, std::vector<Handle<ICinematicEventReceiver>>> receivers;
};

} // namespace Marovane::Conversations
