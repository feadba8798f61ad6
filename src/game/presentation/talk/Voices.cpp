/*
 * Plays characters' voice sounds along two routes. For the dialogue windows,
 * FilteredVoicePlayerConfig::Create builds a DialogueVoicePlayer, which settles at construction
 * which audio each actor uses for speaking, bidding and commenting, so that a later call is only a
 * map lookup. PlayVoicePlayer and DebugVoicePlayer go through SimpleVoicePlayerConfig::PlayVoice
 * instead, which searches its configs and asks its selector anew at each call. On both routes a
 * VoiceSelector picks the audio within a config, and a null pick means silence.
 */
#include "game/presentation/talk/Voices.h"

#include "engine/animation/Animator.h"
#include "game/contracts/actors/IActor.h"
#include "game/core/IdentityOf.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/input/DebugInput.h"

#include <unordered_map>

namespace Marovane::Presentation {

namespace {

using VoiceMap = std::unordered_map<ActorId, Ref<PlayableAudio>>;

// Without a selector the map stays empty and that kind of voice is silent. An actor's first config
// claims the key through try_emplace even when the selector gives null for it, so a later config
// for the same actor cannot fill the gap.
VoiceMap SelectVoices(const std::vector<Ref<ActorVoiceConfig>>& configs, const Ref<VoiceSelector>& selector) {
    VoiceMap voices;
    for (const Ref<ActorVoiceConfig>& config : configs) {
        if (config && selector)
            voices.try_emplace(IdOf(config->actor), selector->Select(*config));
    }
    return voices;
}

// Copies what it needs out of the config while it is constructed and keeps no reference to it.
// Later changes to the config's lists or selectors therefore do not reach a player that already
// exists.
class DialogueVoicePlayer final : public IDialogueVoicePlayer {
public:
    explicit DialogueVoicePlayer(const FilteredVoicePlayerConfig& config)
        : speakVoices(SelectVoices(config.configs, config.speakVoiceSelector)),
          bidVoices(SelectVoices(config.configs, config.bidVoiceSelector)),
          commentVoices(SelectVoices(config.configs, config.commentVoiceSelector)) {
        for (const auto& mapping : config.emotionMappings)
            emotionParameterValues.try_emplace(IdOf(mapping.emotion), mapping.parameterValue);
    }

    // Passes the details of the line to the sound as float parameters. The third speak, with a
    // length of 40 and a question mark, sends SpeakNumber 3, DialogueLength 40 and IsQuestion 1.
    // Bids and comments send the emotion alone.
    void PlaySpeak(IActor& actor, EmotionId emotion, int numberOfSpeaks, int dialogueLength,
                   bool containsQuestionmark) override {
        Play(speakVoices, actor, emotion,
             {{"SpeakNumber", static_cast<float>(numberOfSpeaks)},
              {"DialogueLength", static_cast<float>(dialogueLength)},
              {"IsQuestion", containsQuestionmark ? 1.0f : 0.0f}});
    }

    void PlayBid(IActor& actor, EmotionId emotion) override { Play(bidVoices, actor, emotion, {}); }
    void PlayComment(IActor& actor, EmotionId emotion) override { Play(commentVoices, actor, emotion, {}); }

private:
    // The shared path of all three kinds of voice, which differ only in the map and the extra
    // parameters. Each call spawns an instance of its own and does not stop an earlier one, so two
    // sounds of one actor may overlap.
    void Play(const VoiceMap& voices, IActor& actor, EmotionId emotion,
              std::initializer_list<std::pair<const char*, float>> parameters) const {
        const auto voice = voices.find(actor.Id());
        // Two cases end here without a sound or a warning: an actor that no config names, and one
        // whose selected audio is null.
        if (voice == voices.end() || !voice->second)
            return;

        const auto instance = voice->second->SpawnInstance();
        const auto mapped = emotionParameterValues.find(emotion);
        // An emotion without a mapping sends 0, which is also what a mapping sends when its
        // parameterValue is left at the default, so the sound cannot tell the two apart.
        instance->SetParameter("DialogueEmotion",
                               mapped != emotionParameterValues.end() ? mapped->second : 0.0f);
        for (const auto& [name, value] : parameters)
            instance->SetParameter(name, value);

        // IActor is an interface, so an actor need not be a component. One that is lends its
        // transform for the sound to be attached to; any other gives only its position at this
        // moment, which is not updated here if the actor moves on.
        if (const auto* component = dynamic_cast<Component*>(&actor))
            instance->AttachTo(component->GetTransform());
        else
            instance->SetPosition(actor.Position());

        // No handle to the instance is kept after these two calls, so its parameters and its place
        // have to be set before them.
        instance->Play();
        instance->Release();
    }

    VoiceMap speakVoices;
    VoiceMap bidVoices;
    VoiceMap commentVoices;
    // Read by Play for the DialogueEmotion parameter, whichever kind of voice is playing.
    std::unordered_map<EmotionId, float> emotionParameterValues;
};

} // namespace

void ActorVoiceConfig::Describe(TypeBuilder<ActorVoiceConfig>& type) {
    // Only the actor is required, since it is the key by which both routes find a config. An audio
    // left out comes back from Select as null, which the players test for.
    type.Field("actor", &ActorVoiceConfig::actor).Required();
    type.Field("barkAudio", &ActorVoiceConfig::barkAudio);
    type.Field("dialogueAudio", &ActorVoiceConfig::dialogueAudio);
    type.Field("bidAudio", &ActorVoiceConfig::bidAudio);
    type.Field("bidAcceptedAudio", &ActorVoiceConfig::bidAcceptedAudio);
    type.Field("bidRejectedAudio", &ActorVoiceConfig::bidRejectedAudio);
    type.Field("commentAudio", &ActorVoiceConfig::commentAudio);
}

void EnumVoiceSelector::Describe(TypeBuilder<EnumVoiceSelector>& type) {
    type.Field("voiceType", &EnumVoiceSelector::voiceType);
}

// Returns the chosen field as it is, null included. The switch covers every enumerator and has no
// default, so the throw is reached only by a number outside the enum: the six kinds run from 0 to
// 5, and a 6 would end there. A new kind needs a case here as well as a field in ActorVoiceConfig.
Ref<PlayableAudio> EnumVoiceSelector::Select(const ActorVoiceConfig& voiceConfig) const {
    switch (voiceType) {
    case VoiceType::Bark:
        return voiceConfig.barkAudio;
    case VoiceType::Dialogue:
        return voiceConfig.dialogueAudio;
    case VoiceType::Bid:
        return voiceConfig.bidAudio;
    case VoiceType::BidAccepted:
        return voiceConfig.bidAcceptedAudio;
    case VoiceType::BidRejected:
        return voiceConfig.bidRejectedAudio;
    case VoiceType::Comment:
        return voiceConfig.commentAudio;
    }
    throw std::out_of_range("There is no such voice type");
}

void FilteredVoicePlayerConfig::EmotionMapping::Describe(TypeBuilder<EmotionMapping>& type) {
    type.Field("emotion", &EmotionMapping::emotion).Required();
    type.Field("parameterValue", &EmotionMapping::parameterValue);
}

void FilteredVoicePlayerConfig::Describe(TypeBuilder<FilteredVoicePlayerConfig>& type) {
    type.Field("configs", &FilteredVoicePlayerConfig::configs);
    type.Field("emotionMappings", &FilteredVoicePlayerConfig::emotionMappings);
    type.Field("speakVoiceSelector", &FilteredVoicePlayerConfig::speakVoiceSelector);
    type.Field("bidVoiceSelector", &FilteredVoicePlayerConfig::bidVoiceSelector);
    type.Field("commentVoiceSelector", &FilteredVoicePlayerConfig::commentVoiceSelector);
}

// Each call builds a separate player from the lists and selectors as they stand at that moment.
std::shared_ptr<IDialogueVoicePlayer> FilteredVoicePlayerConfig::Create() const {
    return std::make_shared<DialogueVoicePlayer>(*this);
}

void SimpleVoicePlayerConfig::Describe(TypeBuilder<SimpleVoicePlayerConfig>& type) {
    type.Field("configs", &SimpleVoicePlayerConfig::configs);
    type.Field("voiceSelector", &SimpleVoicePlayerConfig::voiceSelector);
}

// Plays nothing in three cases, each with a warning of its own: no selector, no config for the
// actor, and a selector that answers null. The warnings tell whoever sets up the data which link
// is absent.
void SimpleVoicePlayerConfig::PlayVoice(ActorId actor, const Transform& attachTo) const {
    Log::Info("Started PlayVoice");
    if (!voiceSelector) {
        Log::Warning("SimpleVoicePlayerConfig: No voiceSelector assigned.");
        return;
    }

    const auto config = std::ranges::find_if(configs, [&](const Ref<ActorVoiceConfig>& entry) {
        // The order of the tests matters: the entry and its actor must both be known to exist
        // before the id is read. Of several matches, the first in the list is used.
        return entry && entry->actor && entry->actor->Id() == actor;
    });

    if (config == configs.end())
        Log::Warning("SimpleVoicePlayerConfig: No voice config for actor.id {} assigned.", actor.id);
    else if (const Ref<PlayableAudio> audio = voiceSelector->Select(**config))
        audio->PlayOneShotAttached(attachTo);
    else
        Log::Warning("SimpleVoicePlayer: No audio found by voiceSelector.");
}

void PlayVoicePlayer::Describe(TypeBuilder<PlayVoicePlayer>& type) {
    // Marked as required because OnStateEnter uses it without a null test.
    type.Field("voicePlayer", &PlayVoicePlayer::voicePlayer).Required();
}

void PlayVoicePlayer::OnStateEnter(Animator& animator) {
    const auto* actor = animator.Owner().GetComponentInParent<IActor>();
    // Without an actor above the animator a default id is passed on, and PlayVoice then warns
    // unless some config's actor has that very id. The sound is attached to the animator's
    // transform, not to the actor's.
    voicePlayer->PlayVoice(actor ? actor->Id() : ActorId(), animator.GetTransform());
}

void DebugVoicePlayer::Describe(TypeBuilder<DebugVoicePlayer>& type) {
    type.Field("config", &DebugVoicePlayer::config).Required();
    type.Field("actor", &DebugVoicePlayer::actor);
}

void DebugVoicePlayer::OnUpdate() {
    // The sound is attached to this component's own transform, so it comes from where the debug
    // object is and not from the chosen actor.
    if (InputManagement::DebugInput::GetKeyDown(Key::T))
        config->PlayVoice(IdOf(actor), GetTransform());
}

} // namespace Marovane::Presentation
