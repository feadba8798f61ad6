/*
 * Ties an actor's motor, brain, persona and saved state to the life of one scene object. OnCreate
 * tracks the actor and sets up its base motor, activator and save block; OnStart adds the brain
 * and hides the actor; OnUpdate ticks the brain and then moves the motor. Messages go to the
 * brain, and the replies it owes are collected so that they can be abandoned when the actor is
 * switched off.
 */
#include "game/actors/ActorEntity.h"

#include "engine/base/Time.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/actors/ActorEntityActivator.h"
#include "game/actors/ActorEntityMarshallable.h"
#include "game/actors/Personas.h"
#include "game/actors/TransformNode.h"
#include "game/actors/motion/SimpleMotors.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"

namespace Marovane::Actors {

namespace {

constexpr std::uint32_t slowBrainTickInterval = 60;

} // namespace

ActorEntity::ActorEntity() : fallbackPersona(std::make_unique<FixedStringPersona>("")) {}
ActorEntity::~ActorEntity() = default;

void ActorEntity::Describe(TypeBuilder<ActorEntity>& type) {
    type.Field("definition", &ActorEntity::definition);
    type.Field("motorConfig", &ActorEntity::motorConfig);
    type.Field("brainConfig", &ActorEntity::brainConfig);
    type.Field("brainTickInterval", &ActorEntity::brainTickInterval);
    type.Field("personaDefinition", &ActorEntity::personaDefinition);
    type.Field("tags", &ActorEntity::tags);
    type.Field("allowModuleOverrides", &ActorEntity::allowModuleOverrides);
    type.Field("storePositon", &ActorEntity::storePositon);
}

INode& ActorEntity::RootNode() {
    // Callers get the void node when the object has no node of its own or has lost it.
    return rootNode ? *rootNode : VoidNode::Constant();
}

bool ActorEntity::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

void ActorEntity::OnEnterConversation(IActor* other) {
    sensor.SetIsInConversation(true);
    onConversationStart.Raise(other);
}

void ActorEntity::OnLeaveConversation(IActor* other) {
    sensor.SetIsInConversation(false);
    onConversationStop.Raise(other);
}

std::unique_ptr<IModuleOverride> ActorEntity::PushModuleOverride() {
    // The forbidden override destroys the motors it is given, so callers can use the result
    // without knowing that overrides are off.
    if (!allowModuleOverrides)
        return std::make_unique<ForbiddenModuleOverride>();
    return motors.Push();
}

AnyReply ActorEntity::Send(const AnyMessage& message) {
    // Without a brain config, or before OnStart, there is no brain to answer.
    if (!brain || Life().HasExpired())
        return message.Unresolved();

    const AnyReply reply = brain->OnMessage(message);
    // Added before the check, so that AbandonAll reaches this reply too. An actor that is already
    // off would have no further OnDisable to end it.
    owedReplies.Add(reply);
    if (!IsActiveAndEnabled())
        owedReplies.AbandonAll();
    return reply;
}

void ActorEntity::OnCreate() {
    // An actor that is not tracked gets no activator, so it is neither hidden at the start nor
    // sent to its home.
    const bool isTracked = Register();

    std::shared_ptr<IActorMotor> baseMotor = motorConfig ? motorConfig->Create(Owner()) : nullptr;
    // Covers a missing config as well as one that creates nothing.
    if (!baseMotor)
        baseMotor = std::make_shared<ImmobileActorMotor>(GetTransform());
    motors.SetBase(std::move(baseMotor));

    fallbackPersona = std::make_unique<FixedStringPersona>(Owner().Name());
    rootNode = Owner().GetComponent<INode>();

    if (isTracked)
        activator = std::make_unique<ActorEntityActivator>(*this);
    if (Id().IsValid())
        marshallable = std::make_unique<ActorEntityMarshallable>(*this);
}

void ActorEntity::OnStart() {
    if (brainConfig)
        CreateBrain();
    if (activator)
        activator->HideUntilActivated();
}

void ActorEntity::OnUpdate() {
    // The brain goes first, so that a motor it pushes or pops takes effect in the same frame.
    if (brain)
        TickBrain();

    // Held, since the update may pop the very override that owns it.
    const std::shared_ptr<IActorMotor> motor = motors.Current();
    motor->Update(Time::Delta());
}

void ActorEntity::OnDestroy() {
    if (marshallable)
        marshallable->Destroy();
    // Done here rather than left to the destructor, since deactivating still uses the whole actor.
    if (activator)
        activator->Destroy();
    if (brain)
        brain->Destroy();
}

bool ActorEntity::Register() {
    // The first actor with an id keeps it. A later one with the same id is left untracked.
    if (!Id().IsValid() || Inject::Get<IActorDictionary>()->FindActor(Id())) {
        Log::Warning("Actor {} is not being tracked", Id());
        return false;
    }

    Inject::Get<IActorTracker>()->Track(*this);
    return true;
}

void ActorEntity::CreateBrain() {
    IInventory* inventory = Inject::Get<IInventoryDictionary>()->Find(Id());
    // The motor is the one current at the start. An override pushed later does not change this
    // struct.
    const ActorModules modules{
        .root = &Owner(),
        .sensor = &sensor,
        .focalPoint = this,
        .motor = motors.Current(),
        .blackboard = &blackboard,
        .inventory = inventory ? inventory : &NullInventory::Constant(),
    };

    const auto components = Owner().GetComponentsInChildren<IMessageResolvingComponent>();
    brain = brainConfig->Create(*this, *Inject::Get<ICoroutineHost>(), modules, components, true);
    // Keeps the brain from being null once a config is set, so that ticks and messages have a
    // receiver.
    if (!brain)
        brain = std::make_unique<NullActorBrain>();
}

void ActorEntity::TickBrain() {
    // The id picks the frame, which spreads the townspeople's thinking over a second.
    const std::uint32_t interval = brainTickInterval == 1 ? 1 : slowBrainTickInterval;
    // With an interval of 60, id 125 leaves 5 and ticks on frames 5, 65 and 125. With an interval
    // of 1 both remainders are 0, so each frame ticks. The elapsed time is an estimate from this
    // frame alone: a delta of 0.02 gives 1.2 seconds.
    if (static_cast<std::uint32_t>(Time::FrameCount()) % interval == Id().id % interval)
        brain->Tick(Time::Delta() * static_cast<float>(interval));
}

} // namespace Marovane::Actors
