#pragma once

#include "game/contracts/music/IJukebox.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/conversation/quests/GenericQuestTrigger.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/injection/Inject.h"

// What is heard when the story moves on.

namespace Marovane::World {

/// Switches a music state on, or with `invertState` off, once a quest has reached a state.
class GenericQuestJukeboxState final : public Conversations::GenericQuestTrigger {
public:
    static void Describe(TypeBuilder<GenericQuestJukeboxState>& type);

private:
    void OnQuestStateAchievedBehaviour(bool) override { jukebox->SetState(stateToSet->Id(), !invertState); }

    Ref<JukeboxState> stateToSet;
    bool invertState = false;

    InjectReference<IJukebox> jukebox;
};

/// The same, but undone when the quest leaves that state.
class GenericQuestToggleJukeboxState final : public Conversations::GenericQuestTriggerToggle {
public:
    static void Describe(TypeBuilder<GenericQuestToggleJukeboxState>& type);

private:
    void OnQuestStateAchievedBehaviour(bool) override { jukebox->SetState(stateToSet->Id(), !invertState); }
    void OnQuestStateUnachievedBehaviour(bool) override { jukebox->SetState(stateToSet->Id(), invertState); }

    Ref<JukeboxState> stateToSet;
    bool invertState = false;

    InjectReference<IJukebox> jukebox;
};

class GenericQuestSoundTrigger final : public Conversations::GenericQuestTrigger {
public:
    static void Describe(TypeBuilder<GenericQuestSoundTrigger>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;

    Ref<PlayableAudio> sound;
    bool doOnLoad = false;
};

/// Plays a closing theme for a while. Loading a career does not play it again.
class SpecialQuestTriggerEndMusicJukeboxState final : public Conversations::GenericQuestTrigger {
public:
    static void Describe(TypeBuilder<SpecialQuestTriggerEndMusicJukeboxState>& type);

private:
    void OnQuestStateAchievedBehaviour(bool isLoad) override;
    Routine PlayForAWhile();

    Ref<JukeboxState> stateToSet;
    int timeUntilStop = 0; ///< In seconds.

    InjectReference<IJukebox> jukebox;
};

/// A stinger for the moment at which any of some quests reaches a state.
class GenericQuestStateSFX final : public Component, public IActivateable {
public:
    void Activate() override;
    void Deactivate() override { questChanges->onQuestStateChanged.RemoveAllOf(*this); }

    static void Describe(TypeBuilder<GenericQuestStateSFX>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnQuestChanged(QuestId quest, QuestState state);

    std::vector<Ref<QuestIdDefinition>> questEntry;
    Ref<QuestStateConfig> questState;
    Ref<PlayableAudio> questCompleteAudio;

    InjectReference<IQuestChangeBroadcaster> questChanges;
    Actors::ActorEntityActivationCondition whenGameIsReady;
};

} // namespace Marovane::World
