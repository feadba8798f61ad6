/*
 * Loads a track's settings and drives the one sound spawned from them. OnLoaded cleans the lists
 * first, so the instance can use each parameter's modifier without a null check. Stop only pauses
 * the sound and notes the time, and the next Play uses that time to choose between going on and
 * starting over. ApplyModifiers copies the held values, or the defaults read at construction, into
 * the sound.
 */
#include "game/world/music/JukeboxTrack.h"

#include "engine/base/Time.h"
#include "game/core/audio/IAudioInstance.h"

namespace Marovane::World {

void JukeboxTrack::ParameterConfig::Describe(TypeBuilder<ParameterConfig>& type) {
    type.Field("modifier", &ParameterConfig::modifier);
    type.Field("param", &ParameterConfig::param);
    type.Field("skipSetToDefault", &ParameterConfig::skipSetToDefault);
    type.Field("overrideDefaultValue", &ParameterConfig::overrideDefaultValue);
    type.Field("defaultValue", &ParameterConfig::defaultValue);
}

void JukeboxTrack::OnLoaded() {
    std::erase(states, nullptr);
    // Has to come before the search for duplicates, which reads the modifier of each entry.
    std::erase_if(parameters,
                  [](const ParameterConfig& entry) { return !entry.modifier || entry.param.empty(); });

    const auto modifierOf = [](const ParameterConfig& entry) { return entry.modifier->Id(); };
    for (const ParameterConfig& entry : parameters) {
        if (std::ranges::count(parameters, modifierOf(entry), modifierOf) > 1)
            throw std::invalid_argument(
                fmt::format("the modifier {} is mapped twice", entry.modifier->Name()));
    }
}

void JukeboxTrack::Describe(TypeBuilder<JukeboxTrack>& type) {
    type.Field("states", &JukeboxTrack::states);
    type.Field("playableAudio", &JukeboxTrack::playableAudio).Required();
    type.Field("minimumTime", &JukeboxTrack::minimumTime);
    type.Field("resumeDuration", &JukeboxTrack::resumeDuration);
    type.Field("awaitFade", &JukeboxTrack::awaitFade);
    type.Field("parameters", &JukeboxTrack::parameters);
}

JukeboxTrackInstance::JukeboxTrackInstance(const JukeboxTrack& track, const ActiveModifiers& activeModifiers)
    : track(track), activeModifiers(activeModifiers), audioInstance(track.playableAudio->SpawnInstance()) {
    for (const JukeboxTrack::ParameterConfig& entry : track.parameters) {
        float initial = 0.0f;
        // The sound's own value is read once, before ApplyModifiers can change it. If the sound
        // does not answer for the parameter, the configured default is used even without the
        // override.
        const bool hasOwnDefault =
            !entry.overrideDefaultValue && audioInstance->GetParameter(entry.param, initial);
        defaultValues.push_back(hasOwnDefault ? initial : entry.defaultValue);
    }
}

JukeboxTrackInstance::~JukeboxTrackInstance() {
    audioInstance->StopAndRelease(false);
}

void JukeboxTrackInstance::Play() {
    // With a resumeDuration of 30, a track stopped at 100 goes on if played at 120, and starts
    // over from 130 on.
    if (lastPauseTime && Time::Now() - *lastPauseTime < track.resumeDuration)
        return audioInstance->UnPause();

    // Starting alone would go on from the remembered place.
    if (lastPauseTime) {
        audioInstance->UnPause();
        audioInstance->Stop(true);
    }
    audioInstance->Play();
}

void JukeboxTrackInstance::Stop() {
    lastPauseTime = Time::Now();
    audioInstance->Pause();
}

bool JukeboxTrackInstance::IsStopped() const {
    // Stop pauses the sound, so a paused one has to count as stopped, or the layer would wait for
    // it forever.
    return audioInstance->IsStopped() || audioInstance->IsPaused();
}

bool JukeboxTrackInstance::HasPlayedLongEnough() const {
    return audioInstance->GetPosition() >= track.minimumTime;
}

void JukeboxTrackInstance::ApplyModifiers() {
    for (std::size_t i = 0; i < track.parameters.size(); ++i) {
        const JukeboxTrack::ParameterConfig& entry = track.parameters[i];
        const auto held = activeModifiers.ValueOf(entry.modifier->Id());
        // With a default of 0.2 and a hold at 0.7, the release brings back 0.2, or leaves 0.7 if
        // skipSetToDefault is set.
        if (held || !entry.skipSetToDefault)
            audioInstance->SetParameter(entry.param, held.value_or(defaultValues[i]));
    }
}

} // namespace Marovane::World
