#pragma once

#include "engine/audio/output/AudioDevice.h"

namespace Engine {

class SoundStage;
struct RenderedSound;

/// One playing of one sound, cut off when it is destroyed. It keeps its own time, so the game sees the
/// same with a sound card as without. Its clock starts when the sound has been rendered.
class Playback {
public:
    Playback(std::shared_ptr<SoundStage> stage, RenderedSound& sound, bool loop, double fromSeconds = 0.0);
    ~Playback();

    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    void Advance(float deltaTime, VoiceSettings settings);
    void SetPaused(bool paused);

    bool IsFinished() const;

private:
    void Begin(VoiceSettings settings);
    AudioDevice* DeviceIfHeard() const;

    std::shared_ptr<SoundStage> stage;
    RenderedSound& sound; ///< Remembers which variations its plays took.
    bool loop;
    double position;
    bool hasBegun = false;
    std::optional<AudioDevice::Voice> voice;
};

} // namespace Engine
