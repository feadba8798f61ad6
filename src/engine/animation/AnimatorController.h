#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

/// A property that some clip of a controller animates.
struct AnimationChannel {
    std::string target;
    std::string property;

    bool operator==(const AnimationChannel&) const = default;
};

/// Plays one clip, a blend of several in step with each other, or nothing.
struct AnimatorState {
    struct Motion {
        Ref<AnimationClip> clip;
        Vec2 place{0.0f};          ///< In the space of the blend parameters.
        std::vector<int> channels; ///< One for each track.
    };

    static constexpr int none = -1;

    std::string name;
    std::vector<Motion> motions;
    float speed = 1.0f;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;

    // Indices of parameters.
    int blendX = none;
    int blendY = none;
    int speedParameter = none;
    int cycleOffset = none;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    int parameter = 0;
    Test test = Test::NotEqual;
    double threshold = 0.0;

    bool Holds(double value) const;
};

struct AnimatorTransition {
    std::vector<bool> leaves; ///< For each state of the layer, whether this leads out of it.
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float exitTime = 0.0f; ///< In lengths of the state that is left.
    float fade = 0.0f;     ///< In seconds.
};

/// A state machine. It starts in its first state, and takes the first transition that applies.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    float weight = 1.0f;
    bool isAdditive = false;
};

/// What an Animator plays; docs/animation.md shows how it is written.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationChannel> channels;

    void Read(const DataNode& node, DataReader& reader) override;

private:
    AnimatorLayer ReadLayer(const DataNode& node, DataReader& reader);
    AnimatorState ReadState(const DataNode& node, DataReader& reader);
    void ReadBlend(const DataNode& node, AnimatorState& state, DataReader& reader);
    AnimatorState::Motion ReadMotion(const DataNode& node, DataReader& reader);
    AnimatorTransition ReadTransition(const DataNode& node, const AnimatorLayer& layer) const;
    AnimatorCondition ReadCondition(const DataNode& node) const;
};

} // namespace Engine
