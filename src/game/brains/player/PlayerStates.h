#pragma once

#include "game/brains/player/MainCharacterActorBrainData.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/view/ICameraController.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"

// The small states of the player's brain.

namespace Marovane::Brains {

/// Brings the player to rest in front of what is to be used: gently at first, by force if that takes too long.
class PlayerStoppingActorState final : public IFSMState {
public:
    PlayerStoppingActorState(MainCharacterActorBrainData& brainData, IActorMotor& motor)
        : brainData(brainData), motor(motor) {}

    void Enter() override {
        brainData.stoppingElapsed.Reset();
        motor.Stop(false);
    }

    void Update(float) override {
        if (brainData.stoppingElapsed.Elapsed() > gentleSeconds)
            motor.Stop(true);
    }

    void Exit() override { motor.Stop(true); }

    bool IsDone() const {
        return motor.IsCompletelyStopped() || brainData.stoppingElapsed.Elapsed() > longestSeconds;
    }

private:
    static constexpr float gentleSeconds = 1.5f;
    static constexpr float longestSeconds = 3.0f;

    MainCharacterActorBrainData& brainData;
    IActorMotor& motor;
};

/// Hands control to what the player has reached. On the way back from a teleport there is nothing to hand it to.
class PlayerConversationControlledState final : public IFSMState {
public:
    PlayerConversationControlledState(IActor& actor, MainCharacterActorBrainData& brainData)
        : actor(actor), brainData(brainData) {}

    void Enter() override {
        if (const Handle<IInteractable> reached = std::exchange(brainData.interactable, nullptr))
            reached->OnInteract(actor);
    }

private:
    IActor& actor;
    MainCharacterActorBrainData& brainData;
};

/// Keeps the follow camera live for as long as it is current.
class CameraFollowState final : public IFSMState {
public:
    CameraFollowState(ICameraController& camera, IFocalPoint& focalPoint)
        : camera(camera), focalPoint(focalPoint) {
        camera.SetActive(false);
    }

    void Enter() override {
        camera.SetActive(true);
        camera.Follow(focalPoint);
        camera.LookAt(focalPoint);
    }

    void Exit() override { camera.SetActive(false); }

private:
    ICameraController& camera;
    IFocalPoint& focalPoint;
};

class BlockAutosavesState final : public IFSMState {
public:
    void Enter() override { autoSaver->PushBlocker(); }
    void Exit() override { autoSaver->PopBlocker(); }

private:
    InjectReference<IAutoSaver> autoSaver;
};

} // namespace Marovane::Brains
