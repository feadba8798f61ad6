#include "engine/audio/output/Playback.h"

#include "engine/audio/output/SoundStage.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

// Plays that come close together, as a flock's taking off or a crowd's claps, each take a rendering of their own: one
// at random of those that none of the latest plays took, as many of them as half the variations.
int TakeVariation(RenderedSound& sound, Random& dice) {
    const int count = static_cast<int>(sound.variations.size());
    const auto resting = std::span(sound.lastPlayed).first(std::min(count / 2, sound.lastPlayedCount));

    const auto isResting = [&resting](int variation) {
        return std::ranges::find(resting, variation) != resting.end();
    };
    // The n-th of those that are not resting, n at random.
    int variation = 0;
    for (int left = dice.Range(0, count - static_cast<int>(resting.size())); isResting(variation) || left > 0;
         ++variation) {
        if (!isResting(variation))
            --left;
    }

    std::shift_right(sound.lastPlayed.begin(), sound.lastPlayed.end(), 1);
    sound.lastPlayed.front() = static_cast<std::uint8_t>(variation);
    sound.lastPlayedCount = std::min(sound.lastPlayedCount + 1, static_cast<int>(sound.lastPlayed.size()));
    return variation;
}

} // namespace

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

    voice = stage->Device()->Play(sound.variations[TakeVariation(sound, stage->Dice())], loop, position,
                                  settings);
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
