/*
 * Listens to the intent broadcaster between Enter and Exit and turns what it hears into motor
 * orders, hints and a target to interact with. A tapped target is kept in interactTarget while the
 * player walks to it; Update checks in each frame whether it is in reach, has become unusable or
 * has moved enough to need a new aim. Once in reach it passes to brainData.interactable, from
 * which PlayerConversationControlledState takes it. A small machine of its own runs the hint wave,
 * and the proximity hints fade with the player's distance.
 */
#include "game/brains/player/PlayerControlledActorState.h"

#include "engine/base/Log.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/scene/InstantiationUtil.h"
#include "game/core/fsm/StockStates.h"
#include "game/input/intents/HintWaveFSMState.h"

namespace Marovane::Brains {

using InputManagement::IntentMode;

namespace {

/// Keeps the tap that ended one conversation from starting the next.
constexpr float conversationDelay = 0.02f;

/// How far a tapped person may walk on before the player turns after them.
constexpr float followSlack = 0.5f;

/// How near the spot aimed for the player counts as having got there.
constexpr float arrivalSlack = 0.25f;

/// Below this, a newly worked-out spot is the one already aimed for.
constexpr float sameSpot = 0.05f;

// The usability test comes first and spares the path search for targets that fail it. A path that
// only leads part of the way does not count, since the player would stop short of the target.
bool CanWalkToAndUse(const IInteractable& interactable, Vec3 from) {
    NavPath path;
    return interactable.IsInteractable() &&
           Navigation::CalculatePath(from, interactable.CalculateInteractionPoint(from), allNavAreas, path) &&
           path.status == NavPathStatus::Complete;
}

} // namespace

PlayerControlledActorState::PlayerControlledActorState(IActor& actor, IActorMotor& motor,
                                                       InputManagement::IIntentBroadcaster& intentBroadcaster,
                                                       Config config, MainCharacterActorBrainData& brainData)
    : InjectObject(true),
      actor(actor),
      motor(motor),
      intentBroadcaster(intentBroadcaster),
      config(std::move(config)),
      brainData(brainData) {
    DefineAs<IPlayerControlledState>(this);
    // Called from the body because it reads the motor and config members, which are set by then.
    // The config parameter has already been moved from.
    BuildHintWave();
}

void PlayerControlledActorState::Enter() {
    conversationDelayStopwatch.Reset();
    Log::Info("Regain control");

    hintWaveFSM->Enable();
    // Drops a target left over from before, so that the brain does not take it for one just
    // reached.
    brainData.interactable = nullptr;

    // The listeners are in place before the broadcaster is enabled, so an intent raised while
    // enabling would not be missed.
    Subscribe();
    intentBroadcaster.Enable();
    isCurrentState = true;
}

void PlayerControlledActorState::Exit() {
    motor.SetDirection(Vec3(0.0f));
    Unsubscribe();

    // With the listeners gone, no lost event will release these hints any more, so it happens
    // here. The exchange empties the member first, which leaves nothing to be released a second
    // time.
    for (const ProximityHint& near : std::exchange(proximityHints, {}))
        near.hint->Release();

    intentBroadcaster.Disable();
    hintWaveFSM->Disable();
    isCurrentState = false;
}

void PlayerControlledActorState::Update(float delta) {
    // Comes first, so that a target set by an intent raised here is already tested for reach in
    // this same frame.
    intentBroadcaster.Update();

    // A target can become unusable during the walk, for instance when someone else takes it. The
    // walk then ends gently instead of leading to something that can't be used.
    if (interactTarget && !interactTarget->IsInteractable()) {
        interactTarget = nullptr;
        motor.Stop(false);
    }
    // The order matters: TryReachInteractTarget clears interactTarget when it succeeds and returns
    // false when there is none, and MustAimAgain dereferences it without a test.
    if (!TryReachInteractTarget() && interactTarget && MustAimAgain())
        WalkToInteractTarget();

    FadeHints();
    hintWaveFSM->Update(delta);
}

// Two states: idle until beginWaveTrigger is set, then the wave until waveIsOver is. The wave
// state gets both triggers as well, along with CanWalkToAndUse as its test of which targets to
// consider.
void PlayerControlledActorState::BuildHintWave() {
    const auto waveIsOver = std::make_shared<TriggerableTransition>();

    auto builder = FSMMachine::Build();
    const auto idle = builder.AddState<EmptyFSMState>();
    const auto wave = builder.AddState<InputManagement::HintWaveFSMState>(motor, config.beepHintRadius,
                                                                          config.beepHintDuration, waveIsOver,
                                                                          beginWaveTrigger, &CanWalkToAndUse);
    builder.AddTransition(beginWaveTrigger, idle, wave);
    builder.AddTransition(waveIsOver, wave, idle);
    hintWaveFSM = builder.Finish(true, true, true);
}

void PlayerControlledActorState::Subscribe() {
    using State = PlayerControlledActorState;
    intentBroadcaster.AddWantInteractListener({this, &State::WantInteract}, 0);
    intentBroadcaster.AddWantMoveDirectionListener({this, &State::WantMoveDirection}, 0);
    intentBroadcaster.AddWantMoveToDestinationListener({this, &State::WantMoveToDestination}, 0);
    intentBroadcaster.AddWantStopListener({this, &State::WantStop}, 0);
    intentBroadcaster.AddWantScanListener({this, &State::WantScan}, 0);

    intentBroadcaster.onEligibleInteractTargetChanged.Add(this, &State::OnEligibleTargetChanged);
    intentBroadcaster.onEligibleInteractTargetLost.Add(this, &State::OnEligibleTargetLost);
    intentBroadcaster.onProximityTargetGained.Add(this, &State::OnProximityTargetGained);
    intentBroadcaster.onProximityTargetLost.Add(this, &State::OnProximityTargetLost);
}

// Mirrors Subscribe: a listener added there must be removed here too, or it would go on being
// called after Exit.
void PlayerControlledActorState::Unsubscribe() {
    using State = PlayerControlledActorState;
    intentBroadcaster.RemoveWantInteractListener({this, &State::WantInteract});
    intentBroadcaster.RemoveWantMoveDirectionListener({this, &State::WantMoveDirection});
    intentBroadcaster.RemoveWantMoveToDestinationListener({this, &State::WantMoveToDestination});
    intentBroadcaster.RemoveWantStopListener({this, &State::WantStop});
    intentBroadcaster.RemoveWantScanListener({this, &State::WantScan});

    intentBroadcaster.onEligibleInteractTargetChanged.RemoveAllOf(*this);
    intentBroadcaster.onEligibleInteractTargetLost.RemoveAllOf(*this);
    intentBroadcaster.onProximityTargetGained.RemoveAllOf(*this);
    intentBroadcaster.onProximityTargetLost.RemoveAllOf(*this);
}

// The stopwatch restarts in Enter, so a tap is ignored until more than 0.02 seconds have passed.
// At 60 frames a second, a tap one frame after Enter (0.017) is dropped and one two frames after
// (0.033) counts. A dropped tap leaves the current target as it was.
bool PlayerControlledActorState::WantInteract(IInteractable& target) {
    if (!target.IsInteractable() || conversationDelayStopwatch.Elapsed() <= conversationDelay)
        return true;

    target.OnWantIntercat();
    interactTarget = &target;
    // A target already in reach is handed over at once, without an order to walk.
    if (!TryReachInteractTarget())
        WalkToInteractTarget();
    return true;
}

bool PlayerControlledActorState::WantMoveToDestination(Vec3 destination, bool isSoft) {
    // A finger that slips off what it tapped has not changed its mind.
    if (isSoft && interactTarget)
        return true;

    // Without this, Update would go on testing the old target, and could hand it over or turn the
    // player back to it.
    interactTarget = nullptr;
    motor.SetTarget(destination);
    // Soft moves leave no mark; only a deliberate choice of destination does.
    if (!isSoft)
        MarkDestination(destination);
    return true;
}

bool PlayerControlledActorState::WantMoveDirection(Vec3 direction) {
    // Steering by hand gives up the walk to a target, for the same reason as in
    // WantMoveToDestination.
    interactTarget = nullptr;
    motor.SetDirection(direction);
    return true;
}

bool PlayerControlledActorState::WantStop() {
    motor.Stop(false);
    return true;
}

bool PlayerControlledActorState::WantScan() {
    beginWaveTrigger->Set();
    return true;
}

void PlayerControlledActorState::OnEligibleTargetChanged(IInteractable& target) {
    // Hides the previous target's hint first, so that this state shows one such hint at a time.
    OnEligibleTargetLost();
    currentTarget = &target;

    const IntentMode mode = intentBroadcaster.ActiveMode();
    const bool canHover = mode == IntentMode::PointClick || mode == IntentMode::Gamepad;
    // Point and click shows the name and the spotlight, and a gamepad adds the hotkey. In other
    // modes all three are off, yet the target is still told.
    target.ShowHint(
        {.showName = canHover, .shineSpotlight = canHover, .showHotkey = mode == IntentMode::Gamepad});
}

void PlayerControlledActorState::OnEligibleTargetLost() {
    // Does nothing when there is no current target, which lets OnEligibleTargetChanged call it
    // unconditionally.
    if (const Handle<IInteractable> lost = std::exchange(currentTarget, nullptr))
        lost->HideHint();
}

void PlayerControlledActorState::OnProximityTargetGained(IInteractable& target) {
    proximityHints.push_back({&target, target.BeginProximityHint()});
}

// Erasing an entry only drops its shared pointer, so matching hints are released explicitly
// beforehand.
void PlayerControlledActorState::OnProximityTargetLost(const Handle<IInteractable>& target) {
    const auto isOfTarget = [&](const ProximityHint& near) { return near.interactable == target; };
    for (const ProximityHint& near : proximityHints) {
        if (isOfTarget(near))
            near.hint->Release();
    }
    std::erase_if(proximityHints, isOfTarget);
}

// Returns true when the target has been handed over. The exchange clears interactTarget in the
// same step, so it is handed over once and Update stops steering towards it.
bool PlayerControlledActorState::TryReachInteractTarget() {
    if (!interactTarget || !interactTarget->IsCloseEnoughToInteract(motor.Position()))
        return false;

    brainData.interactable = std::exchange(interactTarget, nullptr);
    return true;
}

// Needs a non-null interactTarget. With a shift of 0.6 the player turns at once. With 0.3 they
// first walk on to within 0.25 of the old aim and only then turn. With 0.03 they never do, which
// avoids fresh orders over tiny differences.
bool PlayerControlledActorState::MustAimAgain() const {
    const Vec3 position = motor.Position();
    const float shift = glm::distance(interactTarget->CalculateInteractionPoint(position), interactAim);

    // A person may walk on after the tap: the player goes after them. One who has only shifted a little may
    // still have left the spot worked out at the tap just out of their reach, and the player would stand
    // there for good.
    const bool hasArrived = glm::distance(position, interactAim) < arrivalSlack;
    return shift > followSlack || (hasArrived && shift > sameSpot);
}

// Storing the aim brings the shift measured by MustAimAgain back to about zero, so the motor isn't
// given a new target in every frame.
void PlayerControlledActorState::WalkToInteractTarget() {
    interactAim = interactTarget->CalculateInteractionPoint(motor.Position());
    motor.SetTarget(interactAim);
}

void PlayerControlledActorState::FadeHints() {
    const Vec3 position = actor.Position();
    for (const auto& [interactable, hint] : proximityHints) {
        // The interactable may be gone before its lost event arrives; the entry then stays in the
        // list, unfaded.
        if (!interactable)
            continue;

        const float distance = glm::distance(position, interactable->CalculateInteractionPoint(position));
        // The bounds are reversed so that nearer means larger. With a fadeRange of 3, a distance
        // of 3 gives 0, 0.75 gives 0.75 and 0 gives 1, before the curve is applied.
        hint->Fade(config.fadeCurve.Evaluate(InverseLerp(config.fadeRange, 0.0f, distance)));
    }
}

void PlayerControlledActorState::MarkDestination(Vec3 destination) const {
    if (!config.clickParticlePrefab)
        return;

    ParticleSystem& effect = ParticleUtil::CreateInstance(*config.clickParticlePrefab, destination);
    // A looping effect would not come to an end, so destroysWhenDone would have no moment to
    // remove it and instances would pile up with each tap.
    effect.isLooping = false;
    effect.destroysWhenDone = true;
    effect.Play();
}

} // namespace Marovane::Brains
