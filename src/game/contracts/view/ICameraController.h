#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/contracts/view/IFocalPoint.h"

#include <memory>

namespace Marovane {

/// The game's hold on one virtual camera.
class ICameraController : public virtual IReferable {
public:
    virtual void SetActive(bool active) = 0;
    virtual void Follow(IFocalPoint& target) = 0;
    virtual void LookAt(IFocalPoint& target) = 0;
    /// Puts the camera at a pose at once.
    virtual void Warp(Vec3 position, Quat rotation) = 0;
    virtual void Destroy() = 0;
};

class NullCameraController final : public ICameraController {
public:
    void SetActive(bool) override {}
    void Follow(IFocalPoint&) override {}
    void LookAt(IFocalPoint&) override {}
    void Warp(Vec3, Quat) override {}
    void Destroy() override {}
};

/// Takes a camera's target away.
class NullFocalPoint final : public IFocalPoint {
public:
    Vec3 Position() const override { return Vec3(0.0f); }
    Transform* LookAtTransform() override { return nullptr; }
    Transform* FollowTransform() override { return nullptr; }
};

class CameraControllerConfig : public Asset {
public:
    /// Never null. The camera stays in the scene until the controller's Destroy.
    virtual std::unique_ptr<ICameraController> Create(Vec3 position, Quat rotation) const = 0;
};

} // namespace Marovane
