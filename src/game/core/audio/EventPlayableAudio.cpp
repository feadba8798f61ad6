/*
 * Plays a sound event from data, either as a one-shot that is started and forgotten or as an
 * instance that the caller owns. All paths go through the safe starters inherited from SoundCue,
 * whose result is tested before use.
 */
#include "game/core/audio/EventPlayableAudio.h"

#include "engine/audio/SoundInstance.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane {

void EventPlayableAudio::Describe(TypeBuilder<EventPlayableAudio>& type) {
    type.Field("eventRef", &EventPlayableAudio::eventRef).Required().Shorthand();
    type.Field("parameters", &EventPlayableAudio::parameters);
}

void EventPlayableAudio::PlayOneShot() const {
    StartOneShotSafe();
}

// The sound has already been started when it is placed; if none was started, there is nothing to
// place.
void EventPlayableAudio::PlayOneShot(const Vec3& position) const {
    if (const auto instance = StartOneShotSafe())
        instance->SetPosition(position);
}

void EventPlayableAudio::PlayOneShotAttached(const Transform& attachTo) const {
    if (const auto instance = StartOneShotSafe())
        instance->AttachTo(attachTo);
}

std::unique_ptr<IAudioInstance> EventPlayableAudio::SpawnInstance() const {
    return SpawnSafeInstance();
}

} // namespace Marovane
