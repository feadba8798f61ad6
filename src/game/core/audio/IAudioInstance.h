#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace Engine {
class Transform;
}

namespace Marovane {

/// One sound that its owner can play, steer and stop, as often as it likes. Main thread only.
class IAudioInstance {
public:
    virtual ~IAudioInstance() = default;

    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsStopped() const = 0;

    virtual void AttachTo(const Transform& transform) = 0;
    virtual void SetPosition(const Vec3& position) = 0;

    /// Each answers false when the sound has no such parameter.
    virtual bool SetParameter(std::string_view parameter, float value) = 0;
    virtual bool GetParameter(std::string_view parameter, float& value) const = 0;

    /// Seconds since the last Play; 0 when not playing.
    virtual float GetPosition() const = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;

    /// Cuts the sound, or lets it fade out as authored.
    virtual void Stop(bool immediately) = 0;

    /// What is playing plays on to its end, but the object is not used again.
    virtual void Release() = 0;

    void StopAndRelease(bool immediately) {
        Stop(immediately);
        Release();
    }
};

} // namespace Marovane
