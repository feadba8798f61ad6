/*
 * Declares the state in which the player steers the character. Enter and Exit bracket the time in
 * which it listens to the broadcaster; in between, the Want handlers set a target or a direction
 * and Update follows it up. The result leaves through the shared brain data, as the interactable
 * that has been reached. The actor, motor, broadcaster and brain data are held by reference, so
 * they must outlive the state.
 */
#pragma once

#include "engine/base/Curve.h"
#include "game/brains/player/MainCharacterActorBrainData.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/core/fsm/FSMMachine.h"
#include "game/core/fsm/StockTransitions.h"
#include "game/core/injection/InjectObject.h"
#include "game/input/intents/IIntentBroadcaster.h"

namespace Engine {
class ParticleSystem;
}

namespace Marovane::Brains {

/// Turns the player's intents into orders to the motor, and shows the hints of what is near.
class PlayerControlledActorState final : public IFSMState,
                                         public InjectObject,
                                         public IPlayerControlledState,
                                         public Trackable {
public:
    // fadeCurve is the one value given no default here, so whoever fills this in should supply it.
    struct Config {
        Handle<ParticleSystem> clickParticlePrefab; ///< Marks a tapped destination; may be unset.
        float beepHintRadius = 4.0f;
        float beepHintDuration = 4.0f;
        float fadeRange = 3.0f;
        Curve fadeCurve; ///< From 0, at `fadeRange` and beyond, to 1 at the interaction point.
    };

    PlayerControlledActorState(IActor& actor, IActorMotor& motor,
                               InputManagement::IIntentBroadcaster& intentBroadcaster, Config config,
                               MainCharacterActorBrainData& brainData);

    void Enter() override;
    void Exit() override;
    void Update(float delta) override;
    void Destroy() override { Disable(); }

    // True from the end of Enter to the end of Exit.
    bool IsCurrentState() const override { return isCurrentState; }

private:
    // Pairs a nearby interactable with the hint it handed out. The hint must be released before
    // the entry is dropped, on losing the target or on Exit.
    struct ProximityHint {
        Handle<IInteractable> interactable;
        std::shared_ptr<IProximityHint> hint;
    };

    void BuildHintWave();
    void Subscribe();
    void Unsubscribe();

    bool WantInteract(IInteractable& target);
    bool WantMoveToDestination(Vec3 destination, bool isSoft);
    bool WantMoveDirection(Vec3 direction);
    bool WantStop();
    bool WantScan();

    void OnEligibleTargetChanged(IInteractable& target);
    void OnEligibleTargetLost();
    void OnProximityTargetGained(IInteractable& target);
    void OnProximityTargetLost(const Handle<IInteractable>& target);

    bool TryReachInteractTarget();
    bool MustAimAgain() const;
    void WalkToInteractTarget();
    void FadeHints();
    void MarkDestination(Vec3 destination) const;

    IActor& actor;
    IActorMotor& motor;
    InputManagement::IIntentBroadcaster& intentBroadcaster;
    Config config;
    MainCharacterActorBrainData& brainData;

    FSMMachinePtr hintWaveFSM;
    // Set by WantScan. It is created here because the constructor's BuildHintWave already wires it
    // into the machine.
    std::shared_ptr<TriggerableTransition> beginWaveTrigger = std::make_shared<TriggerableTransition>();
    std::vector<ProximityHint> proximityHints;
    Handle<IInteractable> currentTarget;  ///< Whose hint is showing.
    Handle<IInteractable> interactTarget; ///< To which the player is walking.
    // Only meaningful while interactTarget is set; MustAimAgain measures against it how far the
    // target's interaction point has moved.
    Vec3 interactAim{0.0f};               ///< Where the walk to it leads.
    // Restarted by Enter; WantInteract reads it to ignore taps that come too soon.
    Stopwatch conversationDelayStopwatch = Stopwatch::Create();
    bool isCurrentState = false;
};

} // namespace Marovane::Brains
