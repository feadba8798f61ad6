/*
 * Moves actors, and in some cases their homes, when a quest reaches its state. Each trigger finds
 * its actor through the dictionary and gives up if there is none; then it sends a message or
 * issues a TeleportCommand. The boat listener also keeps a fixed phase on the game clock while its
 * actor is in a region, with a flag that pairs each push with one pop.
 */
#include "game/world/teleports/TeleportQuestTriggers.h"

#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"
#include "game/world/teleports/TeleportCommand.h"

namespace Marovane::World {

namespace {

/// Where the boat from the far shore comes in.
const Vec3 landingOfTheBoat{1.0f, 0.0f, 0.0f};

// An unset definition and an actor that is not found both come back as null, so callers need a
// single test.
IActor* FindActor(const Ref<ActorDefinition>& definition) {
    return definition ? Inject::Get<IActorDictionary>()->FindActor(definition->Id()) : nullptr;
}

// Does nothing unless both are set, so a trigger can move an actor without changing its home.
void SetHome(const Ref<DayCyclePhaseDefinition>& phase, ActorId actor, const Ref<HomeDefinition>& home) {
    if (phase && home)
        Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(phase->Id(), actor, home->Id());
}

} // namespace

void MonoMarovaneTeleporter::Describe(TypeBuilder<MonoMarovaneTeleporter>& type) {
    type.Base<QuestTriggerBase>();
    type.Field("actorDefinition", &MonoMarovaneTeleporter::actorDefinition);
    type.Field("stateToSetToAfterTeleport", &MonoMarovaneTeleporter::stateToSetToAfterTeleport);
}

void MonoMarovaneTeleporter::OnQuestStateAchievedBehaviour(bool isLoad) {
    Log::Info("QUEST ACHIEVED");
    // The state was reached before the save, so a teleport now would pull the actor back from
    // wherever it has gone since.
    if (isLoad)
        return;

    Log::Info("NOT LOADING");
    IActor* actor = FindActor(actorDefinition);
    if (!actor)
        return;

    Log::Info("SENDING MESSAGE");
    // The destination is this object's own place and facing, so moving the object in the scene
    // moves the arrival point.
    static_cast<void>(
        actor->SendMessage(MarovaneTeleportToMessage{GetTransform().Position(), GetTransform().Rotation()}));
}

void MonoIntroBoatQuestListener::Describe(TypeBuilder<MonoIntroBoatQuestListener>& type) {
    type.Base<QuestTriggerBase>();
    type.Field("actorDefinition", &MonoIntroBoatQuestListener::actorDefinition);
    type.Field("introRegion", &MonoIntroBoatQuestListener::introRegion);
    type.Field("introPhase", &MonoIntroBoatQuestListener::introPhase);
}

void MonoIntroBoatQuestListener::OnCreate() {
    GenericQuestTrigger::OnCreate();
    // The ids are read here, once, so changing `actorDefinition` or `introRegion` later does not
    // reach the trigger. OnEnable and OnDisable dereference it and rely on this having run.
    regionTrigger.emplace(
        RegionTrigger::Callback(this, &MonoIntroBoatQuestListener::OnEnterIntro),
        RegionTrigger::Callback(this, &MonoIntroBoatQuestListener::OnLeaveIntro),
        RegionTrigger::SimpleConfig{.actor = IdOf(actorDefinition), .region = IdOf(introRegion)});
}

void MonoIntroBoatQuestListener::OnEnable() {
    regionTrigger->Enable();
}

// The clock is let go here too: the region trigger reports no leave once it is disabled.
void MonoIntroBoatQuestListener::OnDisable() {
    regionTrigger->Disable();
    // Reads and clears the flag in one step, so a leave followed by a disable pops the phase once.
    if (std::exchange(isHoldingPhase, false))
        Inject::Get<IGameTime>()->PopFixedState(IdOf(introPhase));
}

void MonoIntroBoatQuestListener::OnEnterIntro(IActor&) {
    // The phase is tested first, so an unset one leaves the flag false and nothing is popped
    // later. A second enter while the phase is held pushes nothing.
    if (!introPhase || std::exchange(isHoldingPhase, true))
        return;
    Inject::Get<IGameTime>()->PushFixedState(introPhase->Id());
}

void MonoIntroBoatQuestListener::OnLeaveIntro(IActor&) {
    if (std::exchange(isHoldingPhase, false))
        Inject::Get<IGameTime>()->PopFixedState(IdOf(introPhase));
}

void MonoIntroBoatQuestListener::OnQuestStateAchievedBehaviour(bool isLoad) {
    if (isLoad)
        return;

    // Unlike the other triggers, this one uses a fixed landing point, not a transform.
    if (IActor* actor = FindActor(actorDefinition))
        static_cast<void>(actor->SendMessage(BoatTeleportToMessage{landingOfTheBoat, noRotation}));
}

void MonoTeleportOnQuestAchieved::Describe(TypeBuilder<MonoTeleportOnQuestAchieved>& type) {
    using Self = MonoTeleportOnQuestAchieved;
    type.Base<QuestTriggerBase>();
    type.Field("actorDefinition", &Self::actorDefinition);
    type.Field("destinationTransform", &Self::destinationTransform);
    type.Field("newHome", &Self::newHome);
    type.Field("dayPhase", &Self::dayPhase);
    type.Field("saveOldHome", &Self::saveOldHome);
    type.Field("oldHomePhase", &Self::oldHomePhase);
}

void MonoTeleportOnQuestAchieved::OnQuestStateAchievedBehaviour(bool isLoad) {
    if (isLoad)
        return;

    IActor* actor = FindActor(actorDefinition);
    if (!actor)
        return;

    // Has to come before SetHome below: if `dayPhase` is the phase now running, the new home could
    // otherwise be saved as the old one. The actor must have a home, as the result is used
    // unchecked.
    if (saveOldHome && oldHomePhase) {
        const HomeId current = Inject::Get<IActorHomeTracker>()->GetHome(actor->Id())->Id();
        Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(oldHomePhase->Id(), actor->Id(), current);
    }
    // Only the position is passed on, so the actor arrives with `noRotation`, whatever way the
    // transform faces. Without a destination it stays put but can still get the new home.
    if (destinationTransform)
        TeleportCommand::Issue(*actor, destinationTransform->Position());
    SetHome(dayPhase, actor->Id(), newHome);
}

void MonoTeleportCompanionIfBoatIsStolen::Describe(TypeBuilder<MonoTeleportCompanionIfBoatIsStolen>& type) {
    using Self = MonoTeleportCompanionIfBoatIsStolen;
    type.Base<QuestTriggerBase>();
    type.Field("actorDefinition", &Self::actorDefinition);
    type.Field("destinationTransform", &Self::destinationTransform);
    type.Field("newHome", &Self::newHome);
    type.Field("dayPhase", &Self::dayPhase);
    type.Field("questPrerequisite", &Self::questPrerequisite);
    type.Field("statePrerequisite", &Self::statePrerequisite);
}

void MonoTeleportCompanionIfBoatIsStolen::OnQuestStateAchievedBehaviour(bool) {
    // An unset prerequisite counts as not met. The test is made only when this trigger's own state
    // is reported, so a prerequisite achieved afterwards moves nobody by itself.
    if (!questPrerequisite || !statePrerequisite ||
        !Inject::Get<IQuestTracker>()->HasQuestStateBeenAchieved(questPrerequisite->Id(),
                                                                 statePrerequisite->State()))
        return;

    IActor* actor = FindActor(actorDefinition);
    if (!actor)
        return;

    if (destinationTransform)
        TeleportCommand::Issue(*actor, destinationTransform->Position());
    // Reached only when the actor was found, so a missing companion keeps its old home too.
    SetHome(dayPhase, actor->Id(), newHome);
}

} // namespace Marovane::World
