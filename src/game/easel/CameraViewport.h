#pragma once

#include "engine/graphics/Camera.h"
#include "game/contracts/view/IViewport.h"

namespace Marovane::Easel {

/// The view through one camera.
class CameraViewport final : public IViewport {
public:
    explicit CameraViewport(const Camera& camera) : camera(&camera) {}

    float AspectRatio() const override { return camera->Aspect(); }
    Vec3 Position() const override { return camera->GetTransform().Position(); }
    Vec3 Direction() const override { return camera->GetTransform().Forward(); }
    Quat Rotation() const override { return camera->GetTransform().Rotation(); }
    float FieldOfView() const override { return camera->fieldOfView; }

    Ray ViewportPointToRay(Vec2 point) const override { return camera->ViewportPointToRay(point); }
    Vec2 ScreenToViewportPoint(Vec2 point) const override { return point / Vec2(camera->PixelSize()); }
    Vec2 WorldToViewportPoint(Vec3 point) const override { return camera->WorldToViewportPoint(point); }

    bool Contains(Vec3, float) const override {
        throw std::logic_error("A camera's viewport cannot tell what it contains.");
    }

private:
    Handle<const Camera> camera;
};

} // namespace Marovane::Easel
