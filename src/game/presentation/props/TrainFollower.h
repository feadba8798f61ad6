#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane::Presentation {

/// A smooth closed path through points, which are in its object's space.
class LoopPath final : public Component {
public:
    static void Describe(TypeBuilder<LoopPath>& type);

    /// In the world, facing along the path. The distance is in the path's own units, and wraps.
    Placement At(float distance) const;

private:
    struct Sample {
        Vec3 position;
        float distance;
    };

    void OnCreate() override;
    Vec3 LocalPointAt(float distance) const;

    std::vector<Vec3> points;
    std::vector<Sample> samples; ///< The last is the first again.
};

/// Draws carriages along a path, the first being the locomotive.
class TrainFollower final : public Component {
public:
    struct Carrige {
        Handle<Transform> frontWheelsTransform;
        Handle<Transform> backWheelsTransform;
        Handle<Transform> carrigeTransform;

        static void Describe(TypeBuilder<Carrige>& type);
    };

    static void Describe(TypeBuilder<TrainFollower>& type);

private:
    void OnUpdate() override;
    void Place(std::size_t index, float front, float back) const;

    Handle<LoopPath> pc;
    float speed = 0.0f;
    std::vector<Carrige> carriges;
    float locomotiveLength = 3.0f;
    float carrigeLength = 3.0f;
    float distanceBetweenCarriges = 1.0f;
    float wobbleFreq = 1.0f;
    float wobbleMagn = 1.0f; ///< In degrees.
    float speedVariationFreq = 1.0f;
    float speedVariationMagn = 1.0f; ///< In units a frame, not a second.

    float travelled = 0.0f;
};

} // namespace Marovane::Presentation
