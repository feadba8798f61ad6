/*
 * Builds two nested state machines and the message handling that goes with them. The outer one
 * waits for the intro and then enters a main state, which runs the inner machine beside the
 * resolvers that serve throughout. OnMessage hands a message to the resolver, with which the
 * states register what they serve or park in a bucket; transitions poll those buckets, brainData
 * and the sensor to choose the next state. The constructor does not enable the machine; SetEnabled
 * does, and Tick then drives it.
 */
#include "game/brains/player/MainCharacterActorBrain.h"

#include "game/brains/player/ChooseItemsToKeepState.h"
#include "game/brains/player/PauseStates.h"
#include "game/brains/player/PlayerControlledActorState.h"
#include "game/brains/player/PlayerStates.h"
#include "game/brains/player/TraversalStates.h"
#include "game/contracts/actors/Sensor.h"
#include "game/contracts/messages/EaselMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/IdentityOf.h"
#include "game/core/fsm/StockStates.h"
#include "game/input/MonoInputUpdater.h"

namespace Marovane::Brains {

using Actors::ResolveDelayedMessageFSMState;

namespace {

constexpr float secondsAfterIntro = 2.0f;

ItemId ItemOf(const Ref<ItemEntryBase>& entry) {
    return entry ? entry->Reference() : ItemId();
}

TraversalIds TraversalIdsOf(const MainCharacterActorBrainConfig& config) {
    return {
        .easel = ItemOf(config.easel),
        .table = ItemOf(config.table),
        .autoFoldRegion = IdOf(config.autoFoldRegion),
        .disallowPlacementRegion = IdOf(config.disallowPlacementRegion),
        .hasViewedEaselQuest = IdOf(config.hasViewedEaselQuestId),
        .hasViewedTableQuest = IdOf(config.hasViewedTableQuestId),
        .notCompletedState = IdOf(config.notFinishedState),
        .completedState = IdOf(config.finishedState),
    };
}

std::vector<ItemToKeepConfig> ItemsToKeepOf(const MainCharacterActorBrainConfig& config) {
    // The order of the settings is kept, and it is the order in which ChooseItemsToKeepState opens
    // its menus.
    std::vector<ItemToKeepConfig> steps;
    for (const auto& overflow : config.overflowSettings)
        steps.push_back(
            {IdOf(overflow.stashActor), IdOf(overflow.transferMode), IdOf(overflow.overflowInventory)});
    return steps;
}

bool IsIntroOver(const MainCharacterActorBrainConfig& config) {
    // A config without an intro quest counts as past the intro, so the brain goes on to the delay
    // without waiting.
    return !config.introHouseOpenedId || Inject::Get<IQuestTracker>()->HasQuestStateBeenAchieved(
                                             config.introHouseOpenedId->Id(), IdOf(config.finishedState));
}

std::unique_ptr<ICameraController> CreateCamera(const MainCharacterActorBrainConfig& config,
                                                Vec3 playerPosition) {
    // The null controller lets the brain use its camera unchecked, as Destroy and AddFreeState do.
    if (!config.camera)
        return std::make_unique<NullCameraController>();
    // Starts 15 up and 10 back along z: a player at (2, 0, 5) gives a camera at (2, 15, -5).
    return config.camera->Create(playerPosition + Vec3(0.0f, 15.0f, -10.0f), noRotation);
}

// Called while the members are initialized, so a missing updater stops the brain from being
// constructed at all.
InputManagement::IInputUpdater& RequireInputUpdater() {
    auto* updater = InputManagement::MonoInputUpdater::Instance();
    if (!updater)
        throw std::logic_error("The player's brain needs a MonoInputUpdater");
    return *updater;
}

} // namespace

MainCharacterActorBrain::MainCharacterActorBrain(const MainCharacterActorBrainConfig& config, IActor& actor,
                                                 Actors::ActorModules modules,
                                                 std::shared_ptr<IMessageResolver<>> table)
    : config(config),
      actor(actor),
      modules(modules),
      input(RequireInputUpdater(), *Inject::Get<IPlayerInput>()),
      intentBroadcaster(input, 0, *modules.motor),
      camera(CreateCamera(config, actor.Position())),
      table(table),
      resolver(table) {
    if (auto* body = dynamic_cast<Component*>(&actor))
        intentBroadcaster.SeeThrough(body->GetTransform());
    fsm = BuildOuterMachine();
}

void MainCharacterActorBrain::SetEnabled(bool value) {
    if (value)
        fsm->Enable();
    else
        fsm->Disable();
}

void MainCharacterActorBrain::Destroy() {
    // Leaving the current state lets go of its listeners and its block on autosaves, which outlive the scene.
    fsm->Disable();
    fsm->Destroy();
    // The camera goes after the machine, whose CameraFollowState was given a reference to it.
    camera->Destroy();
}

FSMMachinePtr MainCharacterActorBrain::BuildOuterMachine() {
    auto builder = FSMMachine::Build();
    const auto waiting = builder.AddState<EmptyFSMState>();
    const auto delay = builder.AddState<DelayState>(secondsAfterIntro);

    ComplexBuilder main(builder);
    main.Delayed(resolver, boatBucket);
    main.Delayed(resolver, teleportBucket);
    main.AlwaysActive<PickupItemMessage>(resolver);
    main.AlwaysActive<GainItemsMessage>(resolver);
    main.AddState(std::make_shared<SubstateFSMState>(BuildInnerMachine()));
    main.AddState(std::make_shared<UpdateTraversalMoneyState>(actor, traversalMenu, ItemOf(config.currency)));

    // The way leads only forward, since main has no transition out: once the intro is over, its
    // quest is not asked about again.
    builder.AddTransition([this] { return IsIntroOver(config); }, waiting, delay);
    builder.AddTransition([delay] { return delay->IsDone(); }, delay, main.Finish().state);
    return builder.Finish();
}

// The free state is made first because the other helpers attach their transitions to it. If a
// placement is pending and isPaused is set in the same update, placing wins, as AddPlacing is
// called before AddPause.
FSMMachinePtr MainCharacterActorBrain::BuildInnerMachine() {
    auto builder = FSMMachine::Build();
    const FSMStatePtr free = AddFreeState(builder);
    const TrackedState conversation =
        BeginConversationState(builder)
            .AddState(std::make_shared<PlayerConversationControlledState>(actor, brainData))
            .Finish();

    AddPlacing(builder, free);
    AddTeleport(builder, boatBucket, free, conversation.state);
    AddTeleport(builder, teleportBucket, free, conversation.state);
    AddInteraction(builder, free, conversation);
    AddPause(builder, free);
    AddScriptedConversation(builder, free);
    return builder.Finish();
}

FSMStatePtr MainCharacterActorBrain::AddFreeState(Builder& builder) {
    const PlayerControlledActorState::Config control{
        .clickParticlePrefab = config.clickParticle,
        .beepHintRadius = config.touchHintBeepRadius,
        .beepHintDuration = config.touchHintBeepDuration,
        .fadeRange = config.fadeHintRange,
        .fadeCurve = config.fadeCurve,
    };

    ComplexBuilder free(builder);
    // Only parks the placement. AddPlacing's transition sees the bucket fill and moves to the
    // state that serves it.
    free.Delayed(resolver, placeBucket);
    free.AddState(std::make_shared<PlayerControlledActorState>(actor, *modules.motor, intentBroadcaster,
                                                               control, brainData));
    free.AddState(std::make_shared<TraversalUIDisplayState>(actor, traversalMenu, TraversalIdsOf(config)));
    free.AddState(std::make_shared<CameraFollowState>(*camera, *modules.focalPoint));
    free.AddState(std::make_shared<PlayerCanPauseState>(brainData, traversalMenu));
    return free.Finish(true).state;
}

// Returns the builder unfinished, so that each caller can go on: an interaction adds
// PlayerConversationControlledState, while a scripted conversation finishes it as it is.
MainCharacterActorBrain::ComplexBuilder MainCharacterActorBrain::BeginConversationState(Builder& builder) {
    ComplexBuilder conversation(builder);
    conversation.AddState(std::make_shared<BlockAutosavesState>());
    conversation.AlwaysActive<MoveToPointMessage>(resolver);
    conversation.AlwaysActive<LookAtPointMessage>(resolver);
    conversation.AlwaysActive<PoseForDrawing>(resolver);
    return conversation;
}

void MainCharacterActorBrain::AddPlacing(Builder& builder, const FSMStatePtr& free) {
    ComplexBuilder parts(builder);
    parts.AddState(std::make_shared<TraversalUIInactiveState>(actor, traversalMenu, TraversalIdsOf(config),
                                                              [this] { return IsInConversation(); }));
    parts.AddResolving(
        std::make_shared<ResolveDelayedMessageFSMState<PlaceItemMessage>>(resolver, placeBucket), resolver);
    parts.AlwaysActive<PoseForDrawing>(resolver);
    const TrackedState placing = parts.Finish();

    // An empty bucket is not enough, since a placement already taken from it may still be under
    // way; the tracker covers that.
    const auto isPlaced = [this, placing] {
        return !placeBucket->HasPending() && !placing.tracker->IsAnyPending();
    };
    builder.AddTransition([this] { return placeBucket->HasPending(); }, free, placing.state);
    builder.AddTransition(isPlaced, placing.state, free);
}

// Serves the boat and the other teleport alike. As both uses are in this file, the definition need
// not be in the header.
template<class Message>
void MainCharacterActorBrain::AddTeleport(Builder& builder,
                                          const Actors::ResolutionBucketPtr<Message>& bucket,
                                          const FSMStatePtr& free, const FSMStatePtr& conversation) {
    // Straight to the table, since the main state goes on parking this kind.
    const auto journey = std::make_shared<ResolveDelayedMessageFSMState<Message>>(*table, bucket);
    const FSMStatePtr state = Actors::BrainFSMExts::AddResolvingState(builder, resolver, journey).state;

    for (const FSMStatePtr& from : {free, conversation})
        builder.AddTransition([bucket] { return bucket->HasPending(); }, from, state);

    // It ends with its own journey. One that was asked for meanwhile leads straight back in.
    builder.AddTransition([this, journey] { return journey->IsDone() && !IsInConversation(); }, state, free);
    // Catches what the transition before it refuses, a journey that is over during a conversation.
    // Put first, it would match outside a conversation too, and the player would not get straight
    // back to free.
    builder.AddTransition([journey] { return journey->IsDone(); }, state, conversation);
}

void MainCharacterActorBrain::AddInteraction(Builder& builder, const FSMStatePtr& free,
                                             const TrackedState& conversation) {
    const auto stopping = builder.AddState<PlayerStoppingActorState>(brainData, *modules.motor);
    builder.AddTransition([this] { return static_cast<bool>(brainData.interactable); }, free, stopping);
    // Tested before IsDone, so a player who comes to a stop just as the interaction is lost goes
    // back to free and starts no conversation.
    builder.AddTransition([this] { return !brainData.CanInteract(); }, stopping, free);
    builder.AddTransition([stopping] { return stopping->IsDone(); }, stopping, conversation.state);

    const auto choosing = builder.AddState<ChooseItemsToKeepState>(actor, ItemsToKeepOf(config));
    // Copies conversation, since the caller's variable is gone by the time the machine runs. Both
    // tests are needed: the sensor can report the end while a message of this state is still being
    // worked off.
    const auto isOver = [this, conversation] {
        return !conversation.tracker->IsAnyPending() && !IsInConversation();
    };
    // Must come before the plain way to free, which holds whenever this one does and would
    // otherwise hide it. With one full pocket it leads to choosing, with none to free.
    builder.AddTransition([isOver, choosing] { return isOver() && choosing->HasAnythingOverflowed(); },
                          conversation.state, choosing);
    builder.AddTransition(isOver, conversation.state, free);
    builder.AddTransition([choosing] { return choosing->IsDone(); }, choosing, free);
}

void MainCharacterActorBrain::AddPause(Builder& builder, const FSMStatePtr& free) {
    const auto pause = builder.AddState<PauseMenuState>(
        *modules.motor, brainData, config.settingsDisplayConfig.get(), config.vRoidFSMDisplayConfig.get());
    builder.AddBidirectionalTransition([this] { return brainData.isPaused; }, free, pause);
}

// Covers conversations that begin without an interactable, so there is no stopping beforehand and
// no item choice after. One condition rules both directions: the state lasts as long as the sensor
// reports a conversation.
void MainCharacterActorBrain::AddScriptedConversation(Builder& builder, const FSMStatePtr& free) {
    const FSMStatePtr scripted = BeginConversationState(builder).Finish().state;
    builder.AddBidirectionalTransition([this] { return IsInConversation(); }, free, scripted);
}

bool MainCharacterActorBrain::IsInConversation() const {
    return modules.sensor->IsInConversation();
}

} // namespace Marovane::Brains
