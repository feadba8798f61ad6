/*
 * Answers messages to an actor with animator flags, emotions or a plain wait, and gives the sender
 * a reply to wait on. Work that takes time runs as a coroutine on the resolver, with guard objects
 * among its locals. Their destructors pop the emotion and finish the reply, whether the routine
 * runs out or is stopped. Where no time is set, the reply stays open until the sender cancels it.
 */
#include "game/presentation/gestures/GestureResolvers.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/actors/motion/ActorMotorExt.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"
#include "game/presentation/sale/BidAnimationController.h"

namespace Marovane::Presentation {

namespace {

constexpr float ChatterSeconds = 3.0f;

// Inactive children count too, so a flag can still be cleared while the model is switched off.
void SetAnimatorFlag(const Component& resolver, const char* name, bool value) {
    if (auto* animator = resolver.Owner().GetComponentInChildren<Animator>(Inactive::Include))
        animator->SetBool(name, value);
}

// The resolver must sit on an actor or below one, since the result is dereferenced.
IActor& ActorOf(const Component& resolver) {
    return *Handle(resolver.Owner().GetComponentInParent<IActor>());
}

/// Pops the emotion even if the routine that shows it is stopped.
class ShownEmotion {
public:
    ShownEmotion(ActorId actor, EmotionId emotion, EmotionSource source)
        : actor(actor), emotion(emotion), source(source) {
        Inject::Get<IActorEmotionalStates>()->PushEmotion(actor, emotion, source);
    }

    // A copy would pop the same emotion a second time.
    ShownEmotion(const ShownEmotion&) = delete;
    ShownEmotion& operator=(const ShownEmotion&) = delete;

    ~ShownEmotion() {
        // A routine may be torn down after the emotional states are gone, and then there is
        // nothing left to pop from.
        if (Inject::IsDeclared<IActorEmotionalStates>())
            Inject::Get<IActorEmotionalStates>()->PopEmotion(actor, emotion, source);
    }

private:
    // Kept so that the pop names exactly the three values that were pushed.
    ActorId actor;
    EmotionId emotion;
    EmotionSource source;
};

/// Finishes a reply when the routine that holds it ends, also when the routine is stopped because its
/// actor was switched off: whoever sent the message must not wait for ever.
template<class Reply>
class FinishesReply {
public:
    explicit FinishesReply(MessageReplyPtr<Reply> reply) : reply(std::move(reply)) {}

    FinishesReply(const FinishesReply&) = delete;
    FinishesReply& operator=(const FinishesReply&) = delete;

    ~FinishesReply() {
        // A reply that is already done is left as it is.
        if (!reply->IsDone())
            reply->Finish();
    }

private:
    MessageReplyPtr<Reply> reply;
};

Routine ShowEmotion(ActorId actor, EmotionId emotion, EmotionSource source, float delay, float seconds) {
    // The wait comes before the push, so a routine stopped during the delay has shown nothing and
    // has nothing to pop.
    if (delay > 0.0f)
        co_await WaitSeconds{delay};

    // It needs a name: a temporary would pop the emotion at the end of this line, before the wait.
    const ShownEmotion shown(actor, emotion, source);
    co_await WaitSeconds{seconds};
}

Routine Wait(float seconds) {
    co_await WaitSeconds{seconds};
}

template<class Reply>
Routine FinishAfter(Routine work, MessageReplyPtr<Reply> reply) {
    // Made before the work is awaited, so that the reply is finished even if the routine is
    // stopped halfway through the work.
    const FinishesReply<Reply> finishes(std::move(reply));
    co_await std::move(work);
}

// The routine and the sender share the reply, which is returned while the work still goes on.
template<class Reply>
WaitablePtr<Reply> AnswerAfter(Component& resolver, Routine work) {
    const auto reply = std::make_shared<MessageReply<Reply>>();
    resolver.StartCoroutine(FinishAfter(std::move(work), reply));
    return reply;
}

// Needs no routine: the clock starts when the object is made, and each IsDone compares it with the
// duration. A halt of 2 seconds is open at 1.9 and done at 2.0, and one of 0 is done at the first
// question. Cancel does nothing, so it does not shorten the halt.
class HaltWaitable final : public IWaitable<HaltReplyData> {
public:
    explicit HaltWaitable(float duration) : duration(duration) {}

    bool IsDone() const override { return timer.Elapsed() >= duration; }
    bool IsCancelled() const override { return false; }
    void Cancel() override {}
    HaltReplyData Resolve() override { return {}; }

private:
    Stopwatch timer = Stopwatch::Create();
    float duration;
};

} // namespace

WaitablePtr<WaveAtReplyData> WaveMessageResolver::Resolve(const WaveAtMessage& message) {
    const auto reply = std::make_shared<MessageReply<Reply>>();
    // A second routine would share the flag with the first, and whichever ended first would stop
    // the wave of the other.
    if (wave.IsRunning()) {
        reply->Finish();
        return reply;
    }

    // Without a target the actor waves in the direction it already faces.
    if (message.target)
        Actors::ActorMotorExt::FacePosition(*ActorOf(*this).GetModules().motor, message.target->Position());
    wave = StartCoroutine(Wave(message.duration, reply));
    return reply;
}

Routine WaveMessageResolver::Wave(float duration, MessageReplyPtr<Reply> reply) {
    // The guard gets its own copy of the pointer, because the reply is still awaited below.
    const FinishesReply<Reply> finishes(reply);
    SetAnimatorFlag(*this, "isWaving", true);
    if (auto* animator = Owner().GetComponentInChildren<Animator>())
        animator->SetTrigger("startWaving");

    if (duration > 0.0f)
        co_await WaitSeconds{duration};
    else
        co_await reply;

    SetAnimatorFlag(*this, "isWaving", false);
}

// A routine stopped by the switching off never reaches its last line, and the flag would still be
// up when the actor comes back.
void WaveMessageResolver::OnDisable() {
    SetAnimatorFlag(*this, "isWaving", false);
}

WaitablePtr<SulkReplyData> SulkMessageResolver::Resolve(const SulkMessage& message) {
    Owner().RequireComponent<BidAnimationController>().BidDeclined();
    // Nothing here finishes this reply. A negative duration counts as 0.
    if (message.duration <= 0.0f)
        return std::make_shared<MessageReply<Reply>>();
    return AnswerAfter<Reply>(*this, Wait(message.duration));
}

void ChatterResolver::Describe(TypeBuilder<ChatterResolver>& type) {
    type.Field("tmpEmotion", &ChatterResolver::tmpEmotion);
    type.Field("tmpSource", &ChatterResolver::tmpSource);
}

WaitablePtr<ChatterMessageReply> ChatterResolver::Resolve(const ChatterMessage&) {
    // Both entries are needed. If one is missing, the reply is finished before it is returned, so
    // that the sender does not wait for an emotion that is never shown.
    if (tmpEmotion && tmpSource)
        return AnswerAfter<Reply>(*this, ShowEmotion(ActorOf(*this).Id(), tmpEmotion->Id(),
                                                     tmpSource->Source(), 0.0f, ChatterSeconds));

    const auto reply = std::make_shared<MessageReply<Reply>>();
    reply->Finish();
    return reply;
}

WaitablePtr<TriggerEmotionReplyData> TriggerEmotionResolver::Resolve(const TriggerEmotionMessage& message) {
    // The delay and the length are drawn apart. With a duration of 5 and a delay of up to 2, the
    // emotion lasts 4 to 6 seconds and the reply is finished after 4 to 8.
    const float delay = Random::Shared().Range(0.0f, message.maxRandomDelay);
    const float seconds = message.duration + Random::Shared().Range(-1.0f, 1.0f);
    return AnswerAfter<Reply>(
        *this, ShowEmotion(ActorOf(*this).Id(), message.emotionId, message.emotionSource, delay, seconds));
}

WaitablePtr<EvaluateReplyData> EvaluateMessageResolver::Resolve(const EvaluateMessage&) {
    SetAnimatorFlag(*this, "evaluating", true);
    const auto reply = std::make_shared<MessageReply<Reply>>();
    // The flag is lowered only through this callback, as no routine watches the time.
    reply->onCancelled.Add(this, &EvaluateMessageResolver::StopEvaluating);
    return reply;
}

void EvaluateMessageResolver::StopEvaluating() {
    SetAnimatorFlag(*this, "evaluating", false);
}

WaitablePtr<HaltReplyData> HaltResolvingBehaviour::Resolve(const HaltMessage& message) {
    return std::make_shared<HaltWaitable>(message.duration);
}

} // namespace Marovane::Presentation
