/*
 * Runs tweens, each a list of steps played one after another. A global TweenRunner owns the states
 * and advances them in the animation phase, while a Tween handle holds a weak pointer, so calls on
 * one that has gone do nothing. Ending a tween sets `isOver`; the runner drops it at the end of
 * its update.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/FrameLoop.h"

#include <list>

namespace Engine {

struct Tween::State {
    struct Step {
        LifeToken target;
        float seconds = 0.0f;
        std::function<void(float)> apply;
        Ease ease = Ease::OutQuad;
    };

    void Advance();

    std::list<Step> steps;
    float elapsed = 0.0f; ///< Of the first step.
    Delegate<void()> onComplete;
    const void* id = nullptr;
    bool usesUnscaledTime = false;
    bool isOver = false;
};

// Time left over from a step goes to the next. With steps of 0.5 s and 1 s and 0.7 s elapsed, the
// first is finished with 1 and the second starts at 0.2. `isOver` is tested on every round because
// `apply` may kill the tween.
void Tween::State::Advance() {
    elapsed += usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();

    while (!isOver && !steps.empty()) {
        Step& step = steps.front();
        // A lost target ends the whole sequence, later steps included, and onComplete is not
        // called.
        if (!step.target.IsAlive()) {
            isOver = true;
            return;
        }

        // A step of 0 seconds fails this test, so it is never divided by and goes straight to its
        // final 1.
        if (elapsed < step.seconds) {
            step.apply(Eased(step.ease, elapsed / step.seconds));
            return;
        }

        step.apply(1.0f);
        elapsed -= step.seconds;
        steps.pop_front();
    }

    // The flag is set before the callback runs, so the tween no longer counts as playing inside
    // it. If the last `apply` killed the tween, the callback is skipped.
    if (!std::exchange(isOver, true))
        onComplete();
}

namespace {

class TweenRunner : public Trackable {
public:
    TweenRunner() { FrameLoop::On(FramePhase::Animation).Add(this, &TweenRunner::Update); }

    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    void Update() {
        // Those that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the state, not to the pointer in the vector, since a callback that starts
            // a tween can make the vector reallocate.
            Tween::State& tween = *tweens[i];
            bool succeeded = false;
            Log::Guard([&] {
                tween.Advance();
                succeeded = true;
            });
            // An Advance that did not return normally ends its tween, so the failure is not
            // repeated every frame.
            tween.isOver |= !succeeded;
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
    }
};

} // namespace

Tween Tween::Run(const Trackable& target, float seconds, std::function<void(float)> apply) {
    const auto state = std::make_shared<State>();
    state->steps.push_back({target.Life(), std::max(seconds, 0.0f), std::move(apply)});
    Global<TweenRunner>().tweens.push_back(state);

    Tween tween;
    tween.state = state;
    return tween;
}

Tween Tween::Wait(const Trackable& target, float seconds) {
    return Run(target, seconds, [](float) {});
}

void Tween::KillAll(const void* id) {
    // A null id matches nothing; otherwise it would kill every tween that was never given one.
    if (const TweenRunner* runner = FindGlobal<TweenRunner>(); runner && id) {
        for (const auto& tween : runner->tweens)
            tween->isOver |= tween->id == id;
    }
}

Tween Tween::SetEase(Ease ease) const {
    // The list is already empty while onComplete runs, though the state still exists.
    if (const auto own = state.lock(); own && !own->steps.empty())
        own->steps.back().ease = ease;
    return *this;
}

Tween Tween::SetId(const void* id) const {
    if (const auto own = state.lock())
        own->id = id;
    return *this;
}

Tween Tween::UseUnscaledTime() const {
    if (const auto own = state.lock())
        own->usesUnscaledTime = true;
    return *this;
}

Tween Tween::OnComplete(Delegate<void()> callback) const {
    if (const auto own = state.lock())
        own->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Then(const Tween& next) const {
    // A tween that is over will not be advanced again, so `next` is left to play on its own.
    if (!IsPlaying())
        return next;

    const auto own = state.lock();
    if (const auto other = next.state.lock(); next.IsPlaying() && other != own) {
        // The steps alone move across. The id, callback and choice of clock set on `next` stay
        // behind with its state, and marking that as over keeps its onComplete from being called.
        // Splicing a list into itself is ruled out by the test above.
        own->steps.splice(own->steps.end(), other->steps);
        other->isOver = true;
    }
    return *this;
}

bool Tween::IsPlaying() const {
    const auto own = state.lock();
    return own && !own->isOver;
}

void Tween::Kill() const {
    if (const auto own = state.lock())
        own->isOver = true;
}

} // namespace Engine
