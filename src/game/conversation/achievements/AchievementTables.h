#pragma once

#include "framework/platform/achievements/AchievementAssets.h"
#include "game/contracts/achievements/AchievementEntry.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/quests/QuestDefinitions.h"

namespace Marovane {

// In each table every matching row fires, in order, and a row that lacks something is skipped.

/// The circle that a buyer belongs to.
enum class Faction { None, ZuRuvuv, Punk, Entrepreneur, ArtElite };

struct ActorAchievement {
    Ref<ActorDefinition> actor;
    Ref<AchievementEntry> achievement;

    static void Describe(TypeBuilder<ActorAchievement>& type);
};

struct AchievementActorEntry final : Asset {
    std::vector<ActorAchievement> actorAchievements;

    static void Describe(TypeBuilder<AchievementActorEntry>& type);
    void Trigger(ActorId actor) const;
};

struct FactionAchievement {
    Faction faction = Faction::None;
    Ref<AchievementEntry> achievement;

    static void Describe(TypeBuilder<FactionAchievement>& type);
};

struct AchievementFactionEntry final : Asset {
    std::vector<FactionAchievement> actorAchievements;

    static void Describe(TypeBuilder<AchievementFactionEntry>& type);
    void Trigger(Faction faction) const;
};

struct QuestAchievement {
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;
    Ref<AchievementKey> achievement;

    static void Describe(TypeBuilder<QuestAchievement>& type);
};

/// Fires for the very state that a quest reaches, and not for those that it passes over.
struct AchievementQuestEntry final : Asset {
    std::vector<QuestAchievement> achievements;

    static void Describe(TypeBuilder<AchievementQuestEntry>& type);
    void Trigger(QuestId quest, QuestState state) const;
};

/// Unlocks an achievement when a staged moment starts, and does not hold it up.
class AchievementCinematicTriggerReciever final : public ICinematicEventReceiver, public virtual Trackable {
public:
    AchievementCinematicTriggerReciever(CinematicEventId cinematicEvent, Ref<AchievementKey> achievement)
        : cinematicEvent(cinematicEvent), achievement(std::move(achievement)) {}

    void Subscribe();
    void Unsubscribe();
    WaitablePtr<> OnEventStart() override;

private:
    CinematicEventId cinematicEvent;
    Ref<AchievementKey> achievement;
};

struct CinematicTriggerAchievement {
    Ref<CinematicEventDefinition> trigger;
    Ref<AchievementKey> achievement;

    static void Describe(TypeBuilder<CinematicTriggerAchievement>& type);
};

struct AchievementCinematicTrigger final : Asset {
    using Receivers = std::vector<std::unique_ptr<AchievementCinematicTriggerReciever>>;

    std::vector<CinematicTriggerAchievement> triggers;

    static void Describe(TypeBuilder<AchievementCinematicTrigger>& type);
    Receivers CreateReceivers() const;
};

} // namespace Marovane
