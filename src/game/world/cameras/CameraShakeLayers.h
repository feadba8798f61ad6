#pragma once

#include "engine/base/Curve.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/AuthoredEvent.h"

#include <optional>

namespace Marovane::World {

/// Plays three curves, one an axis, over a duration, and lets a subclass apply the values to its object or
/// to a camera each frame. Nothing in code plays a layer: its methods are bound to authored events.
///
/// Layers combine by sitting on nested objects above a camera, so that their local offsets compose. While
/// the player's screen-shake option is off, a layer plays and raises its events but moves nothing.
class CameraShakeLayer : public Component {
public:
    enum class ResetMode { None, Lerp };

    bool useX = true;
    bool useY = true;
    bool useZ = true;
    Curve xCurve = DefaultCurve();
    Curve yCurve = DefaultCurve();
    Curve zCurve = DefaultCurve();
    float xMultiplier = 1.0f;
    float yMultiplier = 1.0f;
    float zMultiplier = 1.0f;
    ResetMode resetMode = ResetMode::None;
    float playbackSpeed = 1.0f; ///< Counts twice in a play of the default duration.

    AuthoredEvent<> onStart;
    AuthoredEvent<> onReset;
    AuthoredEvent<> onStopLoop;
    AuthoredEvent<> onStartLoop;
    AuthoredEvent<float, float, float> onLoop; ///< With the three axis values, once a frame of a play.

    static void Describe(TypeBuilder<CameraShakeLayer>& type);

    /// Rises to 1 half-way and back to 0.
    static Curve DefaultCurve();

    /// The longest last key of the enabled axes' curves, over `playbackSpeed`.
    float Duration() const;
    bool IsPlaying() const { return isPlaying; }

    /// Nothing, on an object that is switched off. A play started while another runs ends at once.
    std::optional<RoutineHandle> Play(float duration, bool resetWhenDone);
    std::optional<RoutineHandle> Play(bool resetWhenDone) { return Play(Duration(), resetWhenDone); }

    /// Plays again and again until StopLoop. A loop that runs, or that was cut off by disabling, is not
    /// started again.
    RoutineHandle PlayLoop();
    void StopLoop();

    void ResetPositionAndRotation();

protected:
    Vec3 localStartpos{0.0f};
    Quat localStartRot = noRotation;

    void OnCreate() override;
    void OnDisable() override;

    /// Whether the player lets the camera shake.
    static bool IsShakeAllowed();

private:
    // For authored events, which call methods that answer nothing.
    void PlayBound(bool resetWhenDone) { Play(resetWhenDone); }
    void PlayForBound(float duration, bool resetWhenDone) { Play(duration, resetWhenDone); }
    void PlayLoopBound() { PlayLoop(); }

    Routine PlayRoutine(float duration, bool resetWhenDone);
    Routine LoopRoutine();
    Routine LerpResetRoutine();
    void FinishReset();
    float AxisValue(bool use, const Curve& curve, float multiplier, float share) const;

    bool playingLoop = false;
    bool isPlaying = false;
};

/// Offsets its object's local position by the three values.
class CameraShakeLerpLayer final : public CameraShakeLayer {
public:
    static void Describe(TypeBuilder<CameraShakeLerpLayer>& type) { type.Base<CameraShakeLayer>(); }

private:
    void OnStart() override;
    void Apply(float x, float y, float z);
};

/// Turns its object by the three values, as Euler angles in degrees.
class CameraShakeRotationLayer final : public CameraShakeLayer {
public:
    static void Describe(TypeBuilder<CameraShakeRotationLayer>& type) { type.Base<CameraShakeLayer>(); }

private:
    void OnStart() override;
    void Apply(float x, float y, float z);
};

/// Moves its object along `direction` by the x value.
class CameraShakeDirectionalLayer final : public CameraShakeLayer {
public:
    Vec3 direction{0.0f};

    static void Describe(TypeBuilder<CameraShakeDirectionalLayer>& type);

    void PlayTowards(Vec3 direction, bool resetWhenDone);

private:
    void OnStart() override;
    void Apply(float x, float y, float z);

    Vec3 startPos{0.0f};
};

/// Turns its object towards the Euler angles `direction` by the x value, overshooting where it exceeds 1.
class CameraShakeDirectionalRotationLayer final : public CameraShakeLayer {
public:
    Vec3 direction{0.0f}; ///< In degrees.

    static void Describe(TypeBuilder<CameraShakeDirectionalRotationLayer>& type);

    void PlayTowards(Vec3 direction, bool resetWhenDone);

private:
    void OnStart() override;
    void Apply(float x, float y, float z);

    Quat startRot = noRotation;
};

/// Widens a camera's field of view by `fieldOfViewMulti` of itself at an x value of 1. The camera is the
/// main one, else the first below this object; until there is one, the layer waits.
class CameraShakeFOVLayer final : public CameraShakeLayer {
public:
    float fieldOfViewMulti = 0.05f;

    static void Describe(TypeBuilder<CameraShakeFOVLayer>& type);

    /// Null until the layer has found its camera.
    Camera* ShakenCamera() const { return cam.Get(); }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine WaitForCamera();
    void SetUp();
    Camera* FindCamera(bool childrenFirst) const;

    Handle<Camera> cam;
    bool isSetUp = false;
    float startFOV = 0.0f;
    float resetFOV = 0.0f;
};

} // namespace Marovane::World
