#pragma once

#include "game/core/audio/ForwardingAudioInstance.h"

#include <memory>
#include <string>

namespace Marovane {

/// Logs what is asked of a sound, for finding out who plays or stops it. Its three questions go unlogged.
class LoggingAudioInstance final : public ForwardingAudioInstance {
public:
    LoggingAudioInstance(std::string name, std::unique_ptr<IAudioInstance> source);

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
    IAudioInstance& Target() const override { return *source; }

    std::string name;
    std::unique_ptr<IAudioInstance> source;
};

} // namespace Marovane
