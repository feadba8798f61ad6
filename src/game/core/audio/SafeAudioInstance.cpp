/*
 * Wraps an instance so that calls remain valid after Release. Each forwarded call asks Target for
 * its receiver, which is the held instance or, once that is gone, a shared stopped one.
 */
#include "game/core/audio/SafeAudioInstance.h"

namespace Marovane {
namespace {

/// What a safe instance answers once it holds none: a sound that has stopped and ignores every call.
class StoppedAudioInstance final : public IAudioInstance {
public:
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return false; }
    bool IsStopped() const override { return true; }

    void AttachTo(const Transform&) override {}
    void SetPosition(const Vec3&) override {}
    bool SetParameter(std::string_view, float) override { return false; }
    bool GetParameter(std::string_view, float&) const override { return false; }
    float GetPosition() const override { return 0.0f; }

    void Play() override {}
    void Pause() override {}
    void UnPause() override {}
    void Stop(bool) override {}
    void Release() override {}
};

} // namespace

SafeAudioInstance::SafeAudioInstance(std::unique_ptr<IAudioInstance> audioInstance)
    : audioInstance(std::move(audioInstance)) {}

bool SafeAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    // The stopped instance leaves the value untouched, so it is zeroed here first.
    value = 0.0f;
    return ForwardingAudioInstance::GetParameter(parameter, value);
}

void SafeAudioInstance::Release() {
    // The held instance must be released before it is dropped, since afterwards Target answers
    // with the stopped one. A second Release therefore does nothing.
    ForwardingAudioInstance::Release();
    audioInstance.reset();
}

IAudioInstance& SafeAudioInstance::Target() const {
    // One object can serve every empty wrapper because it has no state.
    static StoppedAudioInstance stopped;
    if (audioInstance)
        return *audioInstance;
    return stopped;
}

} // namespace Marovane
