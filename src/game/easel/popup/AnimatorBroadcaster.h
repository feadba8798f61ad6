#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace Marovane::Easel {

/// Beside an animator: tells code that a state with an AnimatorBroadcasterInvoke has been left.
class AnimatorBroadcaster final : public Component {
public:
    Event<> onEvent;
};

class AnimatorBroadcasterInvoke final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override {
        if (const auto* broadcaster = animator.Owner().GetComponent<AnimatorBroadcaster>())
            broadcaster->onEvent.Raise();
    }
};

} // namespace Marovane::Easel
