/*
 * Turns an event path and its starting parameters into a playing one-shot or a spawned instance.
 * StartOneShot lets errors through, and the safe forms run their work inside ReportFailureOf,
 * which logs the error and leaves the result as it was set beforehand.
 */
#include "game/core/audio/SoundCue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/core/audio/EventAudioInstance.h"
#include "game/core/audio/NullAudioInstance.h"
#include "game/core/audio/SafeAudioInstance.h"

namespace Marovane {
namespace {

/// Sound is never worth a failed frame: whatever goes wrong is logged, and the caller hears nothing.
void ReportFailureOf(auto action) {
    try {
        action();
    } catch (const UnknownSoundError& error) {
        AudioSystem::Get().WarnOnce(error);
    } catch (...) {
        Log::Exception();
    }
}

} // namespace

void PlayableParameter::Describe(TypeBuilder<PlayableParameter>& type) {
    type.Field("parameterKey", &PlayableParameter::parameterKey);
    type.Field("value", &PlayableParameter::value);
}

std::shared_ptr<SoundInstance> SoundCue::StartOneShot() const {
    auto instance = AudioSystem::Get().CreateInstance(eventRef);
    for (const PlayableParameter& parameter : parameters) {
        // A parameter that cannot be set is logged, and the sound still starts.
        if (!instance->SetParameter(parameter.parameterKey, parameter.value))
            ReportUnset(parameter);
    }

    instance->Start();
    return instance;
}

std::shared_ptr<SoundInstance> SoundCue::StartOneShotSafe() const {
    std::shared_ptr<SoundInstance> instance;
    // The assignment happens only if StartOneShot returns, so a failure leaves the pointer null.
    ReportFailureOf([&] { instance = StartOneShot(); });
    return instance;
}

std::unique_ptr<IAudioInstance> SoundCue::SpawnSafeInstance() const {
    // The silent instance goes in first, so a failure below leaves it in place for the wrapper.
    std::unique_ptr<IAudioInstance> instance = std::make_unique<NullAudioInstance>();
    ReportFailureOf([&] { instance = std::make_unique<EventAudioInstance>(*this); });
    return std::make_unique<SafeAudioInstance>(std::move(instance));
}

void SoundCue::ReportUnset(const PlayableParameter& parameter) const {
    Log::Error("Unable to set parameter '{}' on event '{}'", parameter.parameterKey, eventRef);
}

} // namespace Marovane
