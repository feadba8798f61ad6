/*
 * Drives one sound instance made from a cue, from parameters and placement through playing to
 * release. Every call tests the instance first, because Release drops it and the object may
 * outlive that.
 */
#include "game/core/audio/EventAudioInstance.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"

namespace Marovane {

EventAudioInstance::EventAudioInstance(const SoundCue& cue)
    : instance(AudioSystem::Get().CreateInstance(cue.eventRef)) {
    // This goes through SetParameter, so a cue that names a global parameter changes it for the
    // whole mixer on creation, before Play.
    for (const PlayableParameter& parameter : cue.parameters) {
        if (!SetParameter(parameter.parameterKey, parameter.value))
            cue.ReportUnset(parameter);
    }
    instance->SetPosition(Vec3(0.0f));
}

EventAudioInstance::~EventAudioInstance() {
    // After Release there is no instance left to stop, so a released sound plays on.
    Stop(false);
}

bool EventAudioInstance::IsPlaying() const {
    return instance && instance->State() == PlaybackState::Playing;
}

bool EventAudioInstance::IsPaused() const {
    return instance && instance->IsPaused();
}

bool EventAudioInstance::IsStopped() const {
    return instance && instance->State() == PlaybackState::Stopped;
}

void EventAudioInstance::AttachTo(const Transform& transform) {
    if (instance)
        instance->AttachTo(transform);
}

void EventAudioInstance::SetPosition(const Vec3& position) {
    if (instance)
        instance->SetPosition(position);
}

bool EventAudioInstance::SetParameter(std::string_view parameter, float value) {
    // Global parameters come first: a name found there is set on the mixer and never reaches the
    // instance.
    ParameterSet& globals = AudioSystem::Get().GetMixer().GlobalParameters();
    if (globals.Target(parameter))
        return globals.Set(parameter, value);
    return instance && instance->SetParameter(parameter, value);
}

bool EventAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    const auto found = instance ? instance->GetParameter(parameter) : std::nullopt;
    // A parameter that was not found leaves 0 in value, not what the caller had there.
    value = found.value_or(0.0f);
    return found.has_value();
}

float EventAudioInstance::GetPosition() const {
    // Unscaled time keeps this independent of the game's time scale: played at 10.0 and asked at
    // 12.5, it answers 2.5.
    return startEpoch ? Time::UnscaledNow() - *startEpoch : 0.0f;
}

void EventAudioInstance::Play() {
    if (!instance)
        return;

    instance->Start();
    startEpoch = Time::UnscaledNow();
}

void EventAudioInstance::Pause() {
    if (!instance)
        return;

    // Read before the fade begins, so a sound paused at 4000 ms resumes from 4000, however far the
    // fade ran on.
    pausedAt = instance->TimelinePosition();
    instance->Stop(StopMode::AllowFadeOut);
}

void EventAudioInstance::UnPause() {
    if (!instance)
        return;

    // Starting a sound that still plays would take it back to its beginning.
    instance->Stop(StopMode::Immediate);
    instance->SetTimelinePosition(pausedAt);
    instance->Start();
}

void EventAudioInstance::Stop(bool immediately) {
    if (instance)
        instance->Stop(immediately ? StopMode::Immediate : StopMode::AllowFadeOut);
    // Cleared even without an instance, so GetPosition answers 0 after every Stop.
    startEpoch.reset();
}

void EventAudioInstance::Release() {
    instance.reset();
}

} // namespace Marovane
