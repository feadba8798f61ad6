/*
 * Switches, aims and moves virtual cameras behind the ICameraController interface.
 * VirtualCameraControllerConfig instantiates a template and returns a controller for its camera,
 * while MonoVirtualCamera wraps the camera already on its object and passes calls on to a
 * controller that it holds. Switching works through the sign of the camera's priority, and in one
 * mode also through its enabled state. Each wrapper remembers the last state, so repeating a call
 * does not flip the sign again.
 */
#include "game/world/cameras/CameraControllers.h"

#include "engine/base/Text.h"

namespace Marovane::World {

void VirtualCameraControllerConfig::Describe(TypeBuilder<VirtualCameraControllerConfig>& type) {
    type.Field("virtualCameraPrefab", &VirtualCameraControllerConfig::virtualCameraPrefab).Required();
    type.Field("activationMode", &VirtualCameraControllerConfig::activationMode);
    type.Field("initiallyActivated", &VirtualCameraControllerConfig::initiallyActivated);
}

std::unique_ptr<ICameraController> VirtualCameraControllerConfig::Create(Vec3 position, Quat rotation) const {
    GameObject& object = virtualCameraPrefab->Instantiate({.position = position, .rotation = rotation});
    // An instance of "pf_Street" becomes "vc_Street"; a name without "pf_" stays as it is.
    object.SetName(ReplaceAll(object.Name(), "pf_", "vc_"));

    auto controller =
        std::make_unique<VirtualCameraController>(object.RequireComponent<VirtualCamera>(), activationMode);
    // A new controller counts as active, so passing false here negates the priority once, while
    // passing true leaves it as authored.
    controller->SetActive(initiallyActivated);
    return controller;
}

void VirtualCameraController::SetActive(bool active) {
    if (!virtualCamera)
        return;

    // In InvertPriority mode the component stays enabled and only the priority changes.
    if (activationMode == ActivationMode::EnableComponent)
        virtualCamera->SetEnabled(active);
    // The sign flips only on a real change. A priority of 10 becomes -10 on the first
    // SetActive(false), stays -10 on a second one, and returns to 10 on SetActive(true). Without
    // the exchange, the second call would switch the camera back on.
    if (std::exchange(isActive, active) != active)
        virtualCamera->priority = -virtualCamera->priority;
}

void VirtualCameraController::Follow(IFocalPoint& target) {
    if (virtualCamera)
        virtualCamera->follow = target.FollowTransform();
}

void VirtualCameraController::LookAt(IFocalPoint& target) {
    if (virtualCamera)
        virtualCamera->lookAt = target.LookAtTransform();
}

void VirtualCameraController::Warp(Vec3 position, Quat rotation) {
    if (virtualCamera)
        virtualCamera->ForceCameraPosition(position, rotation);
}

void VirtualCameraController::Destroy() {
    if (virtualCamera)
        virtualCamera->Destroy();
    // Clearing the handle makes later calls on this controller do nothing.
    virtualCamera = nullptr;
}

void MonoVirtualCamera::Describe(TypeBuilder<MonoVirtualCamera>& type) {
    type.Field("activationMode", &MonoVirtualCamera::activationMode);
    type.Field("initiallyActivated", &MonoVirtualCamera::initiallyActivated);
    type.Method("SetActive", &MonoVirtualCamera::SetActive);
}

void MonoVirtualCamera::SetActive(bool active) {
    // This flag starts as true, like the controller's own, so both agree before the first call. A
    // camera that starts activated never reaches the controller here and keeps its authored state.
    if (std::exchange(isActive, active) != active)
        Controller().SetActive(active);
}

void MonoVirtualCamera::Destroy() {
    // The camera goes first, through the controller, and then this component; the object itself is
    // not destroyed here.
    Controller().Destroy();
    Component::Destroy();
}

VirtualCameraController& MonoVirtualCamera::Controller() {
    // The activation mode is copied at the first use, so changing the field afterwards has no
    // effect. The controller also stays in place after Destroy, so the camera is not looked up
    // again.
    if (!controller)
        controller.emplace(Owner().RequireComponent<VirtualCamera>(), activationMode);
    return *controller;
}

} // namespace Marovane::World
