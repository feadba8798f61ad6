/*
 * Small components that each drive one thing on their object: its transform, a line, an animator
 * setting or a mesh. Those that move about a starting pose record it once, then compute each frame
 * from that pose plus an offset, so errors do not pile up; RotateOverTime instead builds each turn
 * on the last. Describe lists the fields that are set from outside, while timers and recorded
 * poses stay out of it. BlendShape works on fixed steps and only after its start has accepted the
 * key meshes.
 */
#include "game/presentation/animators/SmallAnimators.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/effects/LineRenderer.h"

namespace Marovane::Presentation {

namespace {

constexpr int StepsBetweenMorphs = 10;

/// Answers how far through its cycle the timer then is.
float AdvanceCycle(float& timer, float length) {
    // The restart comes on the call after the timer passes length, so the answer can run a little
    // over 1. With length 2, a timer at 1.9 and a frame of 0.2 give 1.05; the next such frame
    // starts from 0 and gives 0.1.
    if (timer > length)
        timer = 0.0f;

    timer += Time::Delta();
    // A length of 0, the default for both cycles, holds the curves at time 0 instead of dividing
    // by zero.
    return length > 0.0f ? timer / length : 0.0f;
}

Vec3 Evaluate(const Curve& x, const Curve& y, const Curve& z, float time) {
    return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)};
}

} // namespace

void GenericCurveAnimator::Describe(TypeBuilder<GenericCurveAnimator>& type) {
    type.Field("xPosCurve", &GenericCurveAnimator::xPosCurve);
    type.Field("yPosCurve", &GenericCurveAnimator::yPosCurve);
    type.Field("zPosCurve", &GenericCurveAnimator::zPosCurve);
    type.Field("xRotCurve", &GenericCurveAnimator::xRotCurve);
    type.Field("yRotCurve", &GenericCurveAnimator::yRotCurve);
    type.Field("zRotCurve", &GenericCurveAnimator::zRotCurve);
    type.Field("posTime", &GenericCurveAnimator::posTime);
    type.Field("rotTime", &GenericCurveAnimator::rotTime);
}

void GenericCurveAnimator::OnStart() {
    startPos = GetTransform().Position();
    startRot = GetTransform().LocalEulerAngles();
}

void GenericCurveAnimator::OnUpdate() {
    // Position and rotation keep separate timers, so their cycles may differ in length.
    const Vec3 shift = Evaluate(xPosCurve, yPosCurve, zPosCurve, AdvanceCycle(posTimer, posTime));
    const Vec3 turn = Evaluate(xRotCurve, yRotCurve, zRotCurve, AdvanceCycle(rotTimer, rotTime));
    GetTransform().SetPosition(startPos + shift);
    GetTransform().SetLocalEulerAngles(startRot + turn);
}

void GenericNoiseAnimator::Describe(TypeBuilder<GenericNoiseAnimator>& type) {
    type.Field("posStrength", &GenericNoiseAnimator::posStrength);
    type.Field("rotStrength", &GenericNoiseAnimator::rotStrength);
    type.Field("scaleStrength", &GenericNoiseAnimator::scaleStrength);
    type.Field("posOffset", &GenericNoiseAnimator::posOffset);
    type.Field("rotOffset", &GenericNoiseAnimator::rotOffset);
    type.Field("scaleOffset", &GenericNoiseAnimator::scaleOffset);
    type.Field("useLocalPos", &GenericNoiseAnimator::useLocalPos);
    type.Field("posSpeed", &GenericNoiseAnimator::posSpeed);
    type.Field("rotSpeed", &GenericNoiseAnimator::rotSpeed);
    type.Field("scaleSpeed", &GenericNoiseAnimator::scaleSpeed);
}

void GenericNoiseAnimator::OnStart() {
    const Transform& transform = GetTransform();
    // startPos is in the space chosen here, and OnUpdate reads useLocalPos again, so the flag must
    // not change after the start.
    startPos = useLocalPos ? transform.LocalPosition() : transform.Position();
    startRot = transform.LocalEulerAngles();
    startScale = transform.LocalScale();
}

void GenericNoiseAnimator::OnUpdate() {
    elapsed += Time::Delta();
    const float posTime = elapsed * posSpeed;
    const float rotTime = elapsed * rotSpeed;
    // Each axis reads the noise along a line of its own, so the three do not move in step. The
    // sway runs along the other coordinate, which keeps it apart from the drift.
    const Vec3 drift{PerlinNoise(posTime, 20.0f), PerlinNoise(posTime, 40.0f), PerlinNoise(posTime, 60.0f)};
    const Vec3 sway{PerlinNoise(30.0f, rotTime), PerlinNoise(60.0f, rotTime), PerlinNoise(90.0f, rotTime)};

    Transform& transform = GetTransform();
    const Vec3 position = startPos + (drift + posOffset) * posStrength;
    if (useLocalPos)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);

    transform.SetLocalEulerAngles(startRot + (sway + rotOffset) * rotStrength);
    // One sine serves all three axes. With the default offset of -0.5 the sum runs from -1.5 to
    // 0.5, so a strength of 0.1 moves the scale between 0.15 below its start and 0.05 above. The
    // default strength of 0 leaves the scale alone.
    transform.SetLocalScale(startScale + (std::sin(elapsed * scaleSpeed) + scaleOffset) * scaleStrength);
}

void RotateOverTime::Describe(TypeBuilder<RotateOverTime>& type) {
    type.Field("rotateDirection", &RotateOverTime::rotateDirection);
    type.Field("speed", &RotateOverTime::speed);
    type.Field("resetOnEnable", &RotateOverTime::resetOnEnable);
}

void RotateOverTime::OnEnable() {
    // startRot is taken in OnCreate, which has to run before this. Without the flag, the spin goes
    // on from where it stood.
    if (resetOnEnable)
        GetTransform().SetLocalRotation(startRot);
}

void RotateOverTime::OnUpdate() {
    // The direction is not normalised, so its length multiplies the speed: (0, 1, 0) at 90 turns
    // 1.8 degrees in a frame of 0.02 seconds, and (0, 2, 0) turns 3.6.
    const Quat turn = FromEuler(rotateDirection * speed * Time::Delta());
    // Multiplying on the right turns about the object's own axes. Normalising stops rounding
    // errors from growing, since each frame starts from the last result.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

void FishingRodAnimator::Describe(TypeBuilder<FishingRodAnimator>& type) {
    // OnUpdate uses these three without a null check, hence Required; the curve may be left out.
    type.Field("lineRenderer", &FishingRodAnimator::lineRenderer).Required();
    type.Field("startPoint", &FishingRodAnimator::startPoint).Required();
    type.Field("endPoint", &FishingRodAnimator::endPoint).Required();
    type.Field("yOffsetCurve", &FishingRodAnimator::yOffsetCurve);
}

void FishingRodAnimator::OnUpdate() {
    std::vector<Vec3>& points = lineRenderer->points;
    // The line keeps the number of points it was given, and an empty one is left alone. With five
    // points, the second has a share of 0.25 and lies a quarter of the way along, shifted by the
    // curve's value there.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float share = InverseLerp(0.0f, static_cast<float>(points.size() - 1), static_cast<float>(i));
        points[i] = Lerp(startPoint->Position(), endPoint->Position(), share) +
                    Axis::up * yOffsetCurve.Evaluate(share);
    }
}

void CharacterAnimationSpeedModifier::Describe(TypeBuilder<CharacterAnimationSpeedModifier>& type) {
    type.Field("speed", &CharacterAnimationSpeedModifier::speed);
}

void CharacterAnimationSpeedModifier::OnUpdate() {
    // Written each frame, so a speed set elsewhere does not last; the default of 0 stops the
    // animator.
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->speed = speed;
}

void AnimationCycleOffset::Describe(TypeBuilder<AnimationCycleOffset>& type) {
    type.Field("parameter", &AnimationCycleOffset::parameter);
    type.Field("minVal", &AnimationCycleOffset::minVal);
    type.Field("maxVal", &AnimationCycleOffset::maxVal);
}

void AnimationCycleOffset::OnStart() {
    // Drawn once, so the offset holds unless something else writes the parameter.
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetFloat(parameter, Random::Shared().Range(minVal, maxVal));
}

void BlendShape::Describe(TypeBuilder<BlendShape>& type) {
    type.Field("blendShapes", &BlendShape::blendShapes);
    type.Field("value", &BlendShape::value);
}

void BlendShape::OnStart() {
    auto& renderer = Owner().RequireComponent<MeshRenderer>();
    const Ref<Mesh> original = renderer.SharedMesh();
    const auto fits = [&](const Ref<Mesh>& key) {
        return key && key->Positions().size() == original->Positions().size();
    };

    // The null check has to come first, because fits reads original. A refusal leaves baseMesh
    // empty, which keeps OnFixedUpdate from doing anything.
    if (!original || blendShapes.size() < 2 || !std::ranges::all_of(blendShapes, fits)) {
        Log::Warning("{} needs two or more key meshes with as many vertices as its own", Owner().Name());
        return;
    }

    // The copy is no model, and so brings no materials.
    renderer.SetSharedMaterials(renderer.SharedMaterials());
    // The morph overwrites vertices, so it needs a mesh of its own; otherwise other users of the
    // shared mesh would change too.
    baseMesh = std::make_shared<Mesh>(original->Data());
    renderer.SetSharedMesh(baseMesh);
}

void BlendShape::OnFixedUpdate() {
    if (!baseMesh || ++tick < StepsBetweenMorphs)
        return;

    tick = 0;
    const int spans = static_cast<int>(blendShapes.size()) - 1;
    const float place = Clamp01(value) * static_cast<float>(spans);
    // With three keys there are two spans: a value of 0.75 gives place 1.5, halfway from key 1 to
    // key 2. A value of 1 gives place 2, and the min holds first at 1 so that first + 1 stays in
    // the list and the blend reaches the last key in full.
    const int first = std::min(FloorToInt(place), spans - 1);
    const auto from = blendShapes[first]->Positions();
    const auto to = blendShapes[first + 1]->Positions();

    // from and to are indexed by this mesh's vertex count, which was compared only in OnStart.
    // Keys swapped in later through the public list must have the same count.
    std::vector<Vec3>& positions = baseMesh->EditVertices().positions;
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = Lerp(from[i], to[i], place - static_cast<float>(first));
}

} // namespace Marovane::Presentation
