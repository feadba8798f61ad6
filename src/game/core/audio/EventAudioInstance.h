#pragma once

#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/SoundCue.h"

#include <optional>

namespace Marovane {

/// An instance of one sound event. Pause is a fading stop that remembers the place, so IsPaused stays false.
class EventAudioInstance final : public IAudioInstance {
public:
    /// Not started, and placed at the world's origin. Throws UnknownSoundError.
    explicit EventAudioInstance(const SoundCue& cue);

    /// Fades out a sound that was never released, since nobody could stop it any more.
    ~EventAudioInstance() override;

    bool IsPlaying() const override;
    bool IsPaused() const override;
    bool IsStopped() const override;

    void AttachTo(const Transform& transform) override;
    void SetPosition(const Vec3& position) override;
    bool SetParameter(std::string_view parameter, float value) override;
    bool GetParameter(std::string_view parameter, float& value) const override;
    float GetPosition() const override;

    void Play() override;
    void Pause() override;
    void UnPause() override;
    void Stop(bool immediately) override;
    void Release() override;

private:
    std::shared_ptr<SoundInstance> instance;
    int pausedAt = 0;                ///< On the timeline, in milliseconds.
    std::optional<float> startEpoch; ///< Real time at the last Play.
};

} // namespace Marovane
