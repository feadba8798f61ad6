#pragma once

#include "game/core/audio/IAudioInstance.h"

namespace Marovane {

/// Passes every call on to the instance that Target names. A wrapper derives from it and overrides only the
/// calls that it changes, calling these to pass the rest on.
class ForwardingAudioInstance : public IAudioInstance {
public:
    bool IsPlaying() const override { return Target().IsPlaying(); }
    bool IsPaused() const override { return Target().IsPaused(); }
    bool IsStopped() const override { return Target().IsStopped(); }

    void AttachTo(const Transform& transform) override { Target().AttachTo(transform); }
    void SetPosition(const Vec3& position) override { Target().SetPosition(position); }

    bool SetParameter(std::string_view parameter, float value) override {
        return Target().SetParameter(parameter, value);
    }

    bool GetParameter(std::string_view parameter, float& value) const override {
        return Target().GetParameter(parameter, value);
    }

    float GetPosition() const override { return Target().GetPosition(); }

    void Play() override { Target().Play(); }
    void Pause() override { Target().Pause(); }
    void UnPause() override { Target().UnPause(); }
    void Stop(bool immediately) override { Target().Stop(immediately); }
    void Release() override { Target().Release(); }

protected:
    /// The instance that is asked now. It may change between calls.
    virtual IAudioInstance& Target() const = 0;
};

} // namespace Marovane
