#pragma once

#include "engine/animation/AnimatedProperty.h"

namespace Engine {

/// The value of each of a controller's channels, built up layer by layer and then written to the objects.
class Pose {
public:
    Pose(const AnimatorController& controller, GameObject& root, const Skeleton& skeleton);

    void Reset();

    /// Gathers one clip of the current layer. A layer's weights add up to at most 1.
    void AddClip(const AnimatorState::Motion& motion, float seconds, float weight);

    /// Lays the gathered clips over the earlier layers, which show wherever a clip has no track.
    void EndLayer(float weight, bool isAdditive);

    void Write() const;

private:
    struct Channel {
        AnimatedProperty property;
        Vec4 value{0.0f};
        Vec4 layerSum{0.0f};
        float layerWeight = 0.0f;
    };

    std::vector<Channel> channels;
};

} // namespace Engine
