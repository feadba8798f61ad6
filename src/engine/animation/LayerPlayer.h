#pragma once

#include "engine/animation/Pose.h"

namespace Engine {

struct PassedEvent {
    std::string_view method;
    AnimationEvent event;
};

/// One animator's progress through one layer: its current state, over those that are still fading out.
class LayerPlayer {
public:
    using Parameters = std::span<AnimatorParameter>;

    explicit LayerPlayer(const AnimatorLayer& layer);

    /// Null until the first Enter, and after Stop.
    const AnimatorState* Current() const { return playing.empty() ? nullptr : playing.back().state; }
    float StateTime() const { return playing.empty() ? 0.0f : static_cast<float>(playing.back().time); }
    bool IsInTransition() const { return playing.size() > 1; }
    float TransitionTime() const { return IsInTransition() ? playing.back().Progress() : 0.0f; }

    /// This animator's copies of a state's behaviours.
    std::span<const std::unique_ptr<StateBehaviour>> BehavioursOf(const AnimatorState& state) const;

    /// The first transition that applies, whose triggers are then used up.
    const AnimatorTransition* TakeTransition(Parameters parameters) const;
    void Enter(const AnimatorState& state, float fade);
    void Stop() { playing.clear(); }

    /// Moves the clocks on, adds the layer to the pose, and lists the events that were passed.
    void Advance(float seconds, Parameters parameters, Pose& pose, std::vector<PassedEvent>& events);

    const AnimatorLayer& layer;
    float weight;

private:
    struct Playing {
        float Progress() const { return faded < fade ? faded / fade : 1.0f; }

        const AnimatorState* state = nullptr;
        double time = 0.0; ///< In lengths of the state.
        float fade = 0.0f;
        float faded = 0.0f;
    };

    void Play(Playing& entry, float share, float seconds, Parameters parameters, Pose& pose,
              std::vector<PassedEvent>& events);
    void WeighMotions(const AnimatorState& state, Parameters parameters);

    std::vector<Playing> playing;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
    std::vector<float> motionWeights;
};

} // namespace Engine
