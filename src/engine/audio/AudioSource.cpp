/*
 * Plays clips through the audio system's stage. Play and PlayOneShot create Playbacks from
 * prepared sounds, OnLateUpdate moves them on and drops the finished ones, and Stop discards the
 * rest. There is at most one main playback, but one-shots can pile up beside it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/output/SoundStage.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

// The clip must not be null, as its sound is read here; the callers test for that first.
RenderedSound& Prepare(const Ref<AudioClip>& clip) {
    return AudioSystem::Get().Stage()->Prepare({clip, &clip->sound});
}

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("sound", &AudioClip::sound);
}

void AudioClip::Preload(const Ref<AudioClip>& clip) {
    if (clip)
        Prepare(clip);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("bus", &AudioSource::bus);

    type.Field("volume", &AudioSource::volume).Range(0.0f, 1.0f);
    type.Field("pitch", &AudioSource::pitch).Range(0.05f, 8.0f);
    type.Field("stereoPan", &AudioSource::stereoPan).Range(-1.0f, 1.0f);

    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance).Range(0.0f, 1000.0f);
    type.Field("maxDistance", &AudioSource::maxDistance).Range(0.0f, 1000.0f);
}

// Restarts the main playback and leaves the one-shots running. On a disabled source it ends the
// old playback and starts nothing.
void AudioSource::Play() {
    playback.reset();
    if (clip && IsActiveAndEnabled())
        playback.emplace(AudioSystem::Get().Stage(), Prepare(clip), loop);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot) {
    if (oneShot && IsActiveAndEnabled())
        oneShots.emplace_back(AudioSystem::Get().Stage(), Prepare(oneShot), false);
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

// Settings are built anew each frame and shared by the main playback and the one-shots, so a
// change of volume, pitch or bus is heard in sounds already playing.
void AudioSource::OnLateUpdate() {
    if (!IsPlaying())
        return;

    // Without a position the sound is not placed in space. The volume is clamped here as well,
    // since code can set the field outside the range described above.
    const VoiceSettings settings{
        .gain = Clamp01(volume) * BusVolume(),
        .pitch = pitch,
        .pan = stereoPan,
        .position = spatial ? std::optional(GetTransform().Position()) : std::nullopt,
        .minDistance = minDistance,
        .maxDistance = maxDistance,
    };

    if (playback) {
        // Unscaled time keeps the sound going at its own pace when game time is slowed or stopped.
        playback->Advance(Time::UnscaledDelta(), settings);
        if (playback->IsFinished())
            playback.reset();
    }

    for (Playback& oneShot : oneShots)
        oneShot.Advance(Time::UnscaledDelta(), settings);
    oneShots.remove_if([](const Playback& oneShot) { return oneShot.IsFinished(); });
}

void AudioSource::OnDisable() {
    Stop();
}

// An unknown bus gives a volume of 0: the sound is silent, but it still advances and finishes as
// usual.
float AudioSource::BusVolume() const {
    AudioSystem& audio = AudioSystem::Get();
    if (audio.GetMixer().HasBus(bus))
        return audio.GetMixer().EffectiveVolume(bus);

    audio.WarnOnce(UnknownSoundError("bus", bus));
    return 0.0f;
}

} // namespace Engine
