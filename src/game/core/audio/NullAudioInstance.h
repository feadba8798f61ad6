#pragma once

#include "game/core/audio/IAudioInstance.h"

namespace Marovane {

/// Stands in for a sound that could not be made. It is neither playing, paused nor stopped.
class NullAudioInstance final : public IAudioInstance {
public:
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return false; }
    bool IsStopped() const override { return false; }

    void AttachTo(const Transform&) override {}
    void SetPosition(const Vec3&) override {}
    bool SetParameter(std::string_view, float) override { return false; }
    float GetPosition() const override { return 0.0f; }

    bool GetParameter(std::string_view, float& value) const override {
        value = 0.0f;
        return false;
    }

    void Play() override {}
    void Pause() override {}
    void UnPause() override {}
    void Stop(bool) override {}
    void Release() override {}
};

} // namespace Marovane
