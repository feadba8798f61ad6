/*
 * Answers questions about a camera's view through IViewport, with aspect and field of view read
 * from the Camera beside it. MainViewport takes its pose from the transform and projects through
 * that camera, while VistaneMainViewport asks the CameraBrain for the final pose of its current
 * state at each call.
 */
#include "game/world/cameras/Viewports.h"

#include "engine/camera/CameraBrain.h"
#include "engine/graphics/Camera.h"

namespace Marovane::World {

float CameraViewport::AspectRatio() const {
    return camera->Aspect();
}

float CameraViewport::FieldOfView() const {
    return camera->fieldOfView;
}

void CameraViewport::OnCreate() {
    camera = &Owner().RequireComponent<Camera>();
}

Ray MainViewport::ViewportPointToRay(Vec2 viewportPoint) const {
    return camera->ViewportPointToRay(viewportPoint);
}

Vec2 MainViewport::ScreenToViewportPoint(Vec2 screenPoint) const {
    // A size below 1 is raised to 1, so the division is never by zero. At a width of 1920, x = 960
    // gives 0.5.
    return screenPoint / Vec2(glm::max(camera->PixelSize(), Vec2i(1)));
}

Vec2 MainViewport::WorldToViewportPoint(Vec3 worldPoint) const {
    return Vec2(camera->WorldToViewportPoint(worldPoint));
}

bool MainViewport::Contains(Vec3 point, float margin) const {
    // Works on a copy: the stored volume keeps the shape, and each call adds the current pose and
    // its own margin.
    Loitering::FrustVolume volume = frustVolume;
    volume.position = Position();
    volume.direction = Direction();
    volume.margin = margin;
    return volume.Contains(point);
}

void MainViewport::OnCreate() {
    // Must come first, as it sets the camera from which the volume is made.
    CameraViewport::OnCreate();
    frustVolume = Loitering::FrustVolume::Of(*camera, camera->farClip, 0.0f);
}

Vec3 VistaneMainViewport::Position() const {
    return Owner().RequireComponent<CameraBrain>().CurrentState().FinalPosition();
}

Quat VistaneMainViewport::Rotation() const {
    return Owner().RequireComponent<CameraBrain>().CurrentState().FinalOrientation();
}

void VistaneMainViewport::FailProjection() {
    throw std::logic_error("VistaneMainViewport knows only its pose: the camera needs a MainViewport.");
}

} // namespace Marovane::World
