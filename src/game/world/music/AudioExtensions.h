#pragma once

#include "engine/audio/AudioSource.h"

#include <span>

/// Single clips on a source, each on top of whatever it plays already. A missing source or clip plays nothing.
namespace Marovane::World::AudioExtensions {

void PlayOneShotSafe(AudioSource* source, const Ref<AudioClip>& clip);

/// One clip of the list, each as likely. Answers the clip played: none when the list is empty.
Ref<AudioClip> PlayOneShotSafeRandom(AudioSource* source, std::span<const Ref<AudioClip>> clips);

/// The same, after giving the source a pitch between the two, each as likely.
Ref<AudioClip> PlayOneShotSafeRandom(AudioSource* source, float minPitch, float maxPitch,
                                     std::span<const Ref<AudioClip>> clips);

} // namespace Marovane::World::AudioExtensions
