#include "engine/audio/output/Playback.h"

#include "engine/audio/output/SoundStage.h"

#include <algorithm>

namespace Engine {

Playback::Playback(std::shared_ptr<SoundStage> stage, RenderedSound& sound, bool loop, double fromSeconds)
    : stage(std::move(stage)),
      sound(sound),
      loop(loop),
      position(loop ? std::fmod(fromSeconds, sound.seconds) : fromSeconds) {
    this->stage->Hurry(sound);
}

Playback::~Playback() {
    if (AudioDevice* device = DeviceIfHeard())
        device->Cut(*voice);
}

void Playback::Advance(float deltaTime, VoiceSettings settings) {
    if (IsFinished() || !sound.ready)
        return;

    settings.pitch = std::clamp(settings.pitch, 0.05f, 8.0f);
    if (!hasBegun)
        return Begin(settings);

    position += deltaTime * settings.pitch;

    AudioDevice* const device = DeviceIfHeard();
    if (!device)
        return;

    device->Adjust(*voice, settings);
    if (IsFinished()) {
        // The device runs a little behind this clock.
        device->LetRingOut(*voice);
        voice.reset();
    }
}

void Playback::Begin(VoiceSettings settings) {
    hasBegun = true;
    if (!stage->Device() || sound.variations.empty())
        return;

    // In the middle of a wave it would click. The next frame brings the level up.
    if (loop || position > 0.0)
        settings.gain = 0.0f;

    const int variation = stage->Dice().Range(0, static_cast<int>(sound.variations.size()));
    voice = stage->Device()->Play(sound.variations[variation], loop, position, settings);
}

void Playback::SetPaused(bool paused) {
    if (AudioDevice* device = DeviceIfHeard())
        device->SetPaused(*voice, paused);
}

bool Playback::IsFinished() const {
    return !loop && position >= sound.seconds;
}

AudioDevice* Playback::DeviceIfHeard() const {
    return voice ? stage->Device() : nullptr;
}

} // namespace Engine
