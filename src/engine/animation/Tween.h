#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>

namespace Engine {

/// A value on its way somewhere. It runs from the moment it is made until it completes, is killed or loses
/// its target, whether or not anybody keeps this handle. Of several on one value, the later writes last.
///
///     Tween::To(light, &Light::intensity, 2.0f, 0.5f).Then(Tween::To(light, &Light::intensity, 0.0f, 1.0f));
///     Tween::To(card, &Card::Tint, &Card::SetTint, Color::white, 0.2f).SetEase(Ease::InOutSine).SetId(this);
class Tween {
public:
    struct State;

    /// Each of these sets out from whatever the value is when its turn comes.
    template<class Target, class Value, class Class>
        requires std::is_object_v<Value>
    static Tween To(Target& target, Value Class::* field, std::type_identity_t<Value> end, float seconds) {
        const auto set = [field](Target& owner, const Value& value) { owner.*field = value; };
        return To(target, field, set, end, seconds);
    }

    /// `get` and `set` are methods of the target, or functions that take it first.
    template<class Target, class Get, class Set>
    static Tween To(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> end,
                    float seconds) {
        return Run(target, seconds,
                   [&target, get, set, end, start = end, begun = false](float share) mutable {
                       if (!std::exchange(begun, true))
                           start = std::invoke(get, target);
                       std::invoke(set, target, share == 1.0f ? end : LerpUnclamped(start, end, share));
                   });
    }

    /// Calls `apply` every frame with the eased share, and last of all with 1.
    static Tween Run(const Trackable& target, float seconds, std::function<void(float)> apply);
    static Tween Wait(const Trackable& target, float seconds);

    /// Kills every tween that was given this id.
    static void KillAll(const void* id);

    /// Of the step that was added last. It is OutQuad until set.
    Tween SetEase(Ease ease) const;
    Tween SetId(const void* id) const;
    Tween UseUnscaledTime() const;
    Tween OnComplete(Delegate<void()> callback) const;

    /// Makes a sequence: takes over the steps of `next`, whose own handle ends.
    Tween Then(const Tween& next) const;

    bool IsPlaying() const;

    /// Leaves the value where it is, and does not complete.
    void Kill() const;

private:
    std::weak_ptr<State> state;
};

} // namespace Engine
