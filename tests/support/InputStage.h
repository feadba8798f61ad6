#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/view/IViewport.h"

/// A flat world to point at, for the tests and the benchmark of input.
namespace Marovane::InputStage {

/// Looks straight down, at ten pixels a unit: the screen point (x, y) lies over the ground at (x / 10, y /
/// 10).
class TopView final : public DefaultViewport {
public:
    Vec2 ScreenToViewportPoint(Vec2 screenPoint) const override { return screenPoint / 10.0f; }
    Ray ViewportPointToRay(Vec2 point) const override { return {{point.x, 20.0f, point.y}, -Axis::up}; }
    Quat Rotation() const override { return rotation; }

    Quat rotation = noRotation;
};

class Prop final : public Component, public IInteractable {
public:
    bool IsInteractable() const override { return isUsable; }
    bool IsStatic() const override { return true; }
    void ShowHint(HintMode) override {}
    void HideHint() override {}
    void BeepHint() override { ++beeps; }
    void OnInteract(IActor&) override {}
    void OnWantIntercat() override {}
    std::shared_ptr<IProximityHint> BeginProximityHint() override {
        return std::make_shared<NullProximityHint>();
    }
    bool IsCloseEnoughToInteract(Vec3) const override { return true; }
    Vec3 CalculateInteractionPoint(Vec3) const override { return GetTransform().Position(); }

    bool isUsable = true;
    int beeps = 0;
};

/// Stands where it is put and faces along z.
class StandingMotor final : public IActorMotor {
public:
    Vec3 Position() const override { return position; }
    Quat RotateTarget() const override { return noRotation; }

    void Destroy() override {}
    bool IsCompletelyStopped() const override { return true; }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Vec3 MoveTarget() const override { return position; }
    Quat Rotation() const override { return noRotation; }
    float DistanceToTarget() const override { return 0.0f; }
    float MaxVelocity() const override { return 0.0f; }
    Vec3 Velocity() const override { return Vec3(0.0f); }
    std::optional<Vec3> TryGetTarget() const override { return std::nullopt; }
    void SetTarget(Vec3) override {}
    void SetDirection(Vec3) override {}
    void TurnTowards(Quat) override {}
    void Stop(bool) override {}
    void Teleport(Vec3, Quat, bool) override {}
    void Update(float) override {}
    int PushVelocityOverride(float) override { return 0; }
    void PopVelocityOverride(int) override {}

    Vec3 position{0.0f};
};

/// Declares the proxies that input needs and makes the persistent object with its five components.
GameObject& AddInputComponents();

/// From 0 to 60 along x and z, so that the right half of the screen shows only sky.
GameObject& AddGround();

/// With two small colliders, on children of its own.
Prop& AddProp(const std::string& name, Vec3 position);

} // namespace Marovane::InputStage
