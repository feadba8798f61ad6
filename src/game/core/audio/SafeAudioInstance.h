#pragma once

#include "game/core/audio/IAudioInstance.h"

#include <memory>

namespace Marovane {

/// Forwards to the instance that it holds. With none, as after Release, it is a stopped sound that ignores
/// every call.
class SafeAudioInstance final : public IAudioInstance {
public:
    explicit SafeAudioInstance(std::unique_ptr<IAudioInstance> audioInstance);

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
    std::unique_ptr<IAudioInstance> audioInstance;
};

} // namespace Marovane
