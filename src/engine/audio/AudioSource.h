#pragma once

#include "engine/audio/output/Playback.h"
#include "engine/audio/synthesis/SoundRecipe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

#include <list>

namespace Engine {

/// A plain sound for an AudioSource, with none of an event's parameters or fades.
class AudioClip : public Asset {
public:
    SoundRecipe sound;

    static void Describe(TypeBuilder<AudioClip>& type);

    float Length() const { return static_cast<float>(sound.Seconds()); }

    /// Starts rendering it, so that it will play without delay.
    static void Preload(const Ref<AudioClip>& clip);
};

/// Plays clips from its object, on real time. The fields may be changed while it plays; `clip` and `loop`
/// count from the next Play. Disabling it stops everything.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    std::string bus = "master/effects";

    float volume = 1.0f;
    float pitch = 1.0f;
    float stereoPan = 0.0f; ///< For a mono clip on a source that is not spatial.

    bool spatial = false;
    float minDistance = 6.0f;
    float maxDistance = 30.0f;

    static void Describe(TypeBuilder<AudioSource>& type);

    /// From the beginning. Without a clip it only stops.
    void Play();

    /// On top of whatever is playing.
    void PlayOneShot(const Ref<AudioClip>& oneShot);

    void Stop();
    bool IsPlaying() const { return playback || !oneShots.empty(); }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float BusVolume() const;

    std::optional<Playback> playback;
    std::list<Playback> oneShots;
};

} // namespace Engine
