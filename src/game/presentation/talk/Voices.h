#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/IDialogueVoicePlayer.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/core/audio/PlayableAudio.h"

namespace Marovane::Presentation {

/// The sounds that one character makes in place of words. Any may be left out.
class ActorVoiceConfig final : public Asset {
public:
    Ref<ActorDefinition> actor;
    Ref<PlayableAudio> barkAudio;
    Ref<PlayableAudio> dialogueAudio;
    Ref<PlayableAudio> bidAudio;
    Ref<PlayableAudio> bidAcceptedAudio;
    Ref<PlayableAudio> bidRejectedAudio;
    Ref<PlayableAudio> commentAudio;

    static void Describe(TypeBuilder<ActorVoiceConfig>& type);
};

class VoiceSelector : public Asset {
public:
    /// May be null.
    virtual Ref<PlayableAudio> Select(const ActorVoiceConfig& voiceConfig) const = 0;
};

enum class VoiceType { Bark, Dialogue, Bid, BidAccepted, BidRejected, Comment };

class EnumVoiceSelector final : public VoiceSelector {
public:
    VoiceType voiceType = VoiceType::Bark;

    static void Describe(TypeBuilder<EnumVoiceSelector>& type);

    Ref<PlayableAudio> Select(const ActorVoiceConfig& voiceConfig) const override;
};

/// Voices the dialogue windows. Of two entries for one actor or one emotion, the first counts.
class FilteredVoicePlayerConfig final : public DialogueVoicePlayerConfig {
public:
    struct EmotionMapping {
        Ref<EmotionEntry> emotion;
        float parameterValue = 0.0f;

        static void Describe(TypeBuilder<EmotionMapping>& type);
    };

    std::vector<Ref<ActorVoiceConfig>> configs;
    std::vector<EmotionMapping> emotionMappings;
    Ref<VoiceSelector> speakVoiceSelector;
    Ref<VoiceSelector> bidVoiceSelector;
    Ref<VoiceSelector> commentVoiceSelector;

    static void Describe(TypeBuilder<FilteredVoicePlayerConfig>& type);

    std::shared_ptr<IDialogueVoicePlayer> Create() const override;
};

/// Plays one kind of sound in anybody's voice, and warns when it cannot.
class SimpleVoicePlayerConfig final : public Asset {
public:
    std::vector<Ref<ActorVoiceConfig>> configs;
    Ref<VoiceSelector> voiceSelector;

    static void Describe(TypeBuilder<SimpleVoicePlayerConfig>& type);

    void PlayVoice(ActorId actor, const Transform& attachTo) const;
};

/// Lets the actor above the animator be heard as the state is entered.
class PlayVoicePlayer final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<PlayVoicePlayer>& type);

    void OnStateEnter(Animator& animator) override;

private:
    Ref<SimpleVoicePlayerConfig> voicePlayer;
};

/// Plays a voice on the debug key T.
class DebugVoicePlayer final : public Component {
public:
    static void Describe(TypeBuilder<DebugVoicePlayer>& type);

private:
    void OnUpdate() override;

    Ref<SimpleVoicePlayerConfig> config;
    Ref<ActorDefinition> actor;
};

} // namespace Marovane::Presentation
