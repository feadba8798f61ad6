#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

namespace Engine {
class LineRenderer;
class Mesh;
} // namespace Engine

namespace Marovane::Presentation {

/// Moves and turns its object about where it started, in two cycles whose curves run from 0 to 1.
class GenericCurveAnimator final : public Component {
public:
    static void Describe(TypeBuilder<GenericCurveAnimator>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Curve xPosCurve;
    Curve yPosCurve;
    Curve zPosCurve;
    Curve xRotCurve;
    Curve yRotCurve;
    Curve zRotCurve;
    float posTime = 0.0f;
    float rotTime = 0.0f;

    float posTimer = 0.0f;
    float rotTimer = 0.0f;
    Vec3 startPos{0.0f};
    Vec3 startRot{0.0f};
};

/// Lets its object drift, sway and swell about where it started.
class GenericNoiseAnimator final : public Component {
public:
    static void Describe(TypeBuilder<GenericNoiseAnimator>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 posStrength{1.0f};
    Vec3 rotStrength{1.0f};
    Vec3 scaleStrength{0.0f};
    Vec3 posOffset{-0.5f};
    Vec3 rotOffset{-0.5f};
    Vec3 scaleOffset{-0.5f};
    bool useLocalPos = false;
    float posSpeed = 1.0f;
    float rotSpeed = 1.0f;
    float scaleSpeed = 1.0f;

    float elapsed = 0.0f;
    Vec3 startPos{0.0f};
    Vec3 startRot{0.0f};
    Vec3 startScale{1.0f};
};

/// Spins its object about its own axes.
class RotateOverTime final : public Component {
public:
    static void Describe(TypeBuilder<RotateOverTime>& type);

private:
    void OnCreate() override { startRot = GetTransform().LocalRotation(); }
    void OnEnable() override;
    void OnUpdate() override;

    Vec3 rotateDirection{0.0f};
    float speed = 0.0f; ///< In degrees a second.
    bool resetOnEnable = false;

    Quat startRot = noRotation;
};

/// Hangs a line between two points.
class FishingRodAnimator final : public Component {
public:
    static void Describe(TypeBuilder<FishingRodAnimator>& type);

private:
    void OnUpdate() override;

    Handle<LineRenderer> lineRenderer;
    Handle<Transform> startPoint;
    Handle<Transform> endPoint;
    Curve yOffsetCurve; ///< The sag, from 0 to 1.
};

class CharacterAnimationSpeedModifier final : public Component {
public:
    static void Describe(TypeBuilder<CharacterAnimationSpeedModifier>& type);

private:
    void OnUpdate() override;

    float speed = 0.0f;
};

/// Puts the animator beside it out of step with its likes.
class AnimationCycleOffset final : public Component {
public:
    static void Describe(TypeBuilder<AnimationCycleOffset>& type);

private:
    void OnStart() override;

    std::string parameter = "cOffset";
    float minVal = 0.0f;
    float maxVal = 1.0f;
};

/// Morphs the mesh on its object through key meshes of as many vertices, at every tenth fixed step.
class BlendShape final : public Component {
public:
    std::vector<Ref<Mesh>> blendShapes;
    float value = 0.0f; ///< 0 is the first key and 1 the last.

    static void Describe(TypeBuilder<BlendShape>& type);

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    std::shared_ptr<Mesh> baseMesh;
    int tick = 0;
};

} // namespace Marovane::Presentation
