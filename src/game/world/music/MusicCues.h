#pragma once

#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/music/IJukebox.h"
#include "game/contracts/world/IGameTime.h"
#include "game/core/injection/Inject.h"

// Components that tell the jukebox what is going on. Each lets go of what it holds when it is disabled.

namespace Marovane::World {

/// Keeps the music state of the day's phase active.
class JukeboxDayNightTriggerer final : public Component {
public:
    static void Describe(TypeBuilder<JukeboxDayNightTriggerer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhaseChanged(DayCyclePhaseId phase);

    std::vector<std::pair<Ref<DayCyclePhaseDefinition>, Ref<JukeboxState>>>
        mappings; ///< The last match counts.

    InjectReference<IGameTime> gameTime;
    InjectReference<IJukebox> jukebox;
    JukeboxStateId currentId;
};

/// Keeps a music state active while the actor above it is in a conversation.
class JukeboxConversationStateSetter final : public Component {
public:
    static void Describe(TypeBuilder<JukeboxConversationStateSetter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Counts(const IActor* partner) const;
    void SetActive(bool active);

    Ref<JukeboxState> state;
    bool isExclusive = false; ///< Only a conversation with `exclusiveOther` counts.
    Ref<ActorIdDefinition> exclusiveOther;

    InjectReference<IJukebox> jukebox;
    Handle<IEntityConversationBroadcaster> broadcaster;
    bool isActive = false;
};

/// Holds a modifier while the actor above it shows one of some emotions to a player who is paying attention.
class JukeboxConversationEmotionModifier final : public Actors::ActorEmotionBehaviour {
public:
    struct Modifier {
        Ref<EmotionEntry> emotion;
        Ref<JukeboxModifier> modifier;
        float value = 0.0f;

        static void Describe(TypeBuilder<Modifier>& type);
    };

    static void Describe(TypeBuilder<JukeboxConversationEmotionModifier>& type);

private:
    void OnEmotion(ActorEmotion oldEmotion, ActorEmotion newEmotion) override;
    void OnClearEmotion() override { activeModifier.reset(); }

    std::vector<Modifier> modifiers; ///< The last match counts.

    InjectReference<IJukebox> jukebox;
    std::shared_ptr<IModifier> activeModifier;
};

/// Holds a modifier while the actor above it moves.
class JukeboxCharacterMovementModifier final : public Component {
public:
    static void Describe(TypeBuilder<JukeboxCharacterMovementModifier>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { activeModifier.reset(); }

    Ref<JukeboxModifier> modifier;
    float value = 0.0f;

    InjectReference<IJukebox> jukebox;
    Handle<IActor> actor;
    std::shared_ptr<IModifier> activeModifier;
};

} // namespace Marovane::World
