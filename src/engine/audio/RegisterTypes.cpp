/*
 * Hands a TypeRegistry the audio types it is to know; SoundBank lists its own fields in its
 * Describe.
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<SoundBank>();
    registry.Add<AudioClip>();
    registry.Add<AudioSource>();
    registry.Add<AudioListener>();
}

} // namespace Engine
