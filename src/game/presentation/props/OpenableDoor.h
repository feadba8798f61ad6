#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/interaction/InteractionCompanions.h"
#include "game/contracts/objects/SceneProps.h"

#include <optional>

namespace Engine {
class Animator;
class BoxCollider;
class NavMeshObstacle;
} // namespace Engine

namespace Marovane::Presentation {

/// An animated door, which blocks the way while it is locked.
class OpenableDoor final : public Component, public ILockable, public IOpenableDoor {
public:
    static void Describe(TypeBuilder<OpenableDoor>& type);

    bool IsLocked() const override { return locked; }

    void LockDoor() override;
    /// The way is clear only after `blockerDelay`.
    void UnlockDoor() override;

    /// Does nothing while it is locked.
    void Open() override;
    void Close() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetLocked(bool value);
    void SetBlocking(bool isBlocking);
    void SetFlag(std::string_view name, bool value);

    bool openTowardsInside = false;
    bool locked = false;
    bool nonInteractableIfUnlocked = false;
    float blockerDelay = 0.0f;
    Handle<NavMeshObstacle> obstacle;
    std::vector<Handle<NavMeshObstacle>> obstacles;
    Handle<Animator> anim; ///< The one on this object, if none is given.

    // The names of the animator's parameters.
    std::string isOpenIn = "isOpenIn";
    std::string isOpenOut = "isOpenOut";
    std::string isLocked = "isLocked";

    Handle<BoxCollider> clickCollider;
    Handle<ISpotlightFocus> spotlightFocus;
    std::optional<float> unblockTime;
};

} // namespace Marovane::Presentation
