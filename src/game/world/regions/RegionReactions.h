#pragma once

#include "engine/scene/data/AuthoredEvent.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/music/IJukebox.h"
#include "game/world/regions/GenericRegionTrigger.h"

namespace Engine {
class Animator;
}

// The region triggers whose reaction takes a line or two.
namespace Marovane::World {

/// Switches the NavMeshObstacle on the same object.
class GenericRegionBlocker final : public GenericRegionTrigger {
public:
    bool lockOnEnter = true;

    static void Describe(TypeBuilder<GenericRegionBlocker>& type);

    void SetLockState(bool lockObstacle);

private:
    void EnterRegionBehaviour(IActor&) override { SetLockState(lockOnEnter); }
    void ExitRegionBehaviour(IActor&) override { SetLockState(!lockOnEnter); }
};

/// Calls public operations of the scene, bound in data, as actors walk in and out: so a player of plain clips
/// can play where the player goes.
class GenericRegionCalls final : public GenericRegionTrigger {
public:
    AuthoredEvent<> onEnter;
    AuthoredEvent<> onExit;

    static void Describe(TypeBuilder<GenericRegionCalls>& type);

private:
    void EnterRegionBehaviour(IActor&) override { onEnter.Raise(); }
    void ExitRegionBehaviour(IActor&) override { onExit.Raise(); }
};

class GenericRegionSetActive final : public GenericRegionTrigger {
public:
    Handle<GameObject> objectToSetActive;
    bool activeWhenInsideRegion = true;

    static void Describe(TypeBuilder<GenericRegionSetActive>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;
};

/// A delayed activation still happens after the actor has left.
class GenericRegionObjectEnabler final : public GenericRegionTrigger {
public:
    Handle<GameObject> obj;
    bool enableActivationDelay = false;
    float delayTime = 0.0f;

    static void Describe(TypeBuilder<GenericRegionObjectEnabler>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;

    Routine Activate();
};

class GenericRegionVirtualCamera final : public GenericRegionTrigger {
public:
    Handle<GameObject> cam;
    bool setStateOnRegionEnter = false;
    bool setStateOnRegionExit = false;

    static void Describe(TypeBuilder<GenericRegionVirtualCamera>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;
};

class GenericRegionJukeboxState final : public GenericRegionTrigger {
public:
    Ref<JukeboxState> stateToSet;

    static void Describe(TypeBuilder<GenericRegionJukeboxState>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;
};

/// Holds a parameter of the music for as long as anybody is inside.
class GenericRegionJukeboxModifier final : public GenericRegionTrigger {
public:
    Ref<JukeboxModifier> modifier;
    float value = 0.0f;

    static void Describe(TypeBuilder<GenericRegionJukeboxModifier>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override;

    int nActors = 0;
    std::shared_ptr<IModifier> activeModifier;
};

/// Gives one of an item to whoever enters.
class GenericRegionItemTransfer final : public GenericRegionTrigger {
public:
    Ref<ItemEntryBase> item;

    static void Describe(TypeBuilder<GenericRegionItemTransfer>& type);

private:
    void EnterRegionBehaviour(IActor& actor) override;
    void ExitRegionBehaviour(IActor&) override {}
};

/// Eases an animator's "speed" to 0 while somebody is in the way, and back to 1.
class RegionStopCar final : public GenericRegionTrigger {
public:
    Handle<Animator> anim;
    float accSpeed = 1.0f;

    static void Describe(TypeBuilder<RegionStopCar>& type);

private:
    void EnterRegionBehaviour(IActor&) override { stop = true; }
    void ExitRegionBehaviour(IActor&) override { stop = false; }
    void OnUpdate() override;

    float animSpeed = 0.0f;
    bool stop = false;
};

} // namespace Marovane::World
