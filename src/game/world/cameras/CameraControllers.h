#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "game/contracts/view/ICameraController.h"

namespace Marovane::World {

/// In both modes a camera that is off has its priority negated, so priorities must be above 0.
enum class ActivationMode { EnableComponent, InvertPriority };

/// Makes a virtual camera from a template for each controller.
class VirtualCameraControllerConfig final : public CameraControllerConfig {
public:
    Ref<Template> virtualCameraPrefab;
    ActivationMode activationMode = ActivationMode::EnableComponent;
    bool initiallyActivated = false;

    static void Describe(TypeBuilder<VirtualCameraControllerConfig>& type);

    std::unique_ptr<ICameraController> Create(Vec3 position, Quat rotation) const override;
};

/// It may outlive its camera, and then does nothing.
class VirtualCameraController final : public ICameraController {
public:
    VirtualCameraController(VirtualCamera& camera, ActivationMode activationMode)
        : virtualCamera(&camera), activationMode(activationMode) {}

    void SetActive(bool active) override;
    void Follow(IFocalPoint& target) override;
    void LookAt(IFocalPoint& target) override;
    void Warp(Vec3 position, Quat rotation) override;
    void Destroy() override;

private:
    Handle<VirtualCamera> virtualCamera;
    ActivationMode activationMode;
    bool isActive = true;
};

/// Controls the virtual camera on the same object, which keeps its authored targets.
class MonoVirtualCamera final : public Component, public ICameraController {
public:
    ActivationMode activationMode = ActivationMode::EnableComponent;
    bool initiallyActivated = false;

    static void Describe(TypeBuilder<MonoVirtualCamera>& type);

    void SetActive(bool active) override;
    void Follow(IFocalPoint&) override {}
    void LookAt(IFocalPoint&) override {}
    void Warp(Vec3 position, Quat rotation) override { Controller().Warp(position, rotation); }
    void Destroy() override;

private:
    void OnCreate() override { SetActive(initiallyActivated); }

    /// Made on demand, since others may call before this is created.
    VirtualCameraController& Controller();

    std::optional<VirtualCameraController> controller;
    bool isActive = true;
};

} // namespace Marovane::World
