#pragma once

#include "game/contracts/view/IViewport.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/world/regions/Volumes.h"

namespace Marovane::World {

/// Provides the view of the camera on the same object.
class CameraViewport : public InjectBehaviour, public IViewport {
public:
    float AspectRatio() const override;
    float FieldOfView() const override;

protected:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IViewport>(this); }
    void OnCreate() override;

    Handle<Camera> camera;
};

class MainViewport final : public CameraViewport {
public:
    Vec3 Position() const override { return GetTransform().Position(); }
    Vec3 Direction() const override { return GetTransform().Forward(); }
    Quat Rotation() const override { return GetTransform().Rotation(); }

    Ray ViewportPointToRay(Vec2 viewportPoint) const override;
    Vec2 ScreenToViewportPoint(Vec2 screenPoint) const override;
    Vec2 WorldToViewportPoint(Vec3 worldPoint) const override;
    /// With the field of view and the aspect that the camera had when this was created.
    bool Contains(Vec3 point, float margin) const override;

private:
    void OnCreate() override;

    Loitering::FrustVolume frustVolume;
};

/// Answers the pose of the CameraBrain's blended shot. Whatever needs a projection throws std::logic_error.
class VistaneMainViewport final : public CameraViewport {
public:
    Vec3 Position() const override;
    Vec3 Direction() const override { return Rotation() * Axis::forward; }
    Quat Rotation() const override;

    Ray ViewportPointToRay(Vec2) const override { FailProjection(); }
    Vec2 ScreenToViewportPoint(Vec2) const override { return Vec2(0.0f); }
    Vec2 WorldToViewportPoint(Vec3) const override { FailProjection(); }
    bool Contains(Vec3, float) const override { FailProjection(); }

private:
    [[noreturn]] static void FailProjection();
};

} // namespace Marovane::World
