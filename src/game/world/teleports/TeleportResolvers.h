#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/IActorHome.h"
#include "game/contracts/world/IGameTime.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"

#include <optional>

namespace Marovane::World {

/// Ferries its actor across the lake behind a fade: to black, over, the game's name, and clear again. A
/// companion whose quest is in the given state comes along, moves into the new home and strolls off.
///
/// No autosave happens from the first fade until the fade back in has begun. A trip cut short, by the
/// component going away or being switched off, still lifts its block on autosaves, takes its splash screen down
/// and answers the message, so that whoever waits on it goes on. A trip under way as the game quits makes at
/// once the moves that it has yet to make, so that the last save finds everyone where the story has sent them.
class BoatTeleportResolverBehaviour final : public MessageResolvingBehaviour<BoatTeleportToMessage> {
public:
    Ref<ActorDefinition> companionActor;
    Ref<DayCyclePhaseDefinition> dayPhase;
    Ref<HomeDefinition> newHome;
    Ref<QuestIdDefinition> companionQuest;
    Ref<QuestStateConfig> companionQuestState;

    static void Describe(TypeBuilder<BoatTeleportResolverBehaviour>& type);

    WaitablePtr<Reply> Resolve(const BoatTeleportToMessage& message) override;

private:
    /// What a trip under way has still to move.
    struct Crossing {
        BoatTeleportToMessage message;
        bool isActorOver = false;
        bool isCompanionOver = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Travel(BoatTeleportToMessage message, MessageReplyPtr<Reply> reply);
    void CarryActor();
    void BringCompanion();
    void LandAtOnce();
    IActor* FindCompanion() const;
    bool IsCompanionComing() const;

    Handle<IActor> actor;
    std::optional<Crossing> crossing;
};

/// Carries its actor somewhere else behind a fade to black, first packing up the easel and the table if they
/// stand anywhere. Cut short, it lets go of everything as the boat does, and the game's quitting lands it as it
/// lands the boat.
class MarovaneTeleportResolverBehaviour final : public MessageResolvingBehaviour<MarovaneTeleportToMessage> {
public:
    static void Describe(TypeBuilder<MarovaneTeleportResolverBehaviour>&) {}

    WaitablePtr<Reply> Resolve(const MarovaneTeleportToMessage& message) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Travel(MarovaneTeleportToMessage message, MessageReplyPtr<Reply> reply);
    void CarryActor();
    void PackUpPopups() const;

    Handle<IActor> actor;
    std::optional<MarovaneTeleportToMessage> crossing; ///< Until the actor has been carried.
};

} // namespace Marovane::World
