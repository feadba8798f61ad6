#pragma once

namespace Marovane {

/// The sound of a brush on the canvas.
class IBrushAudioInstance {
public:
    virtual ~IBrushAudioInstance() = default;

    virtual void ReleaseBrushAudio() = 0;
    virtual void SetBrushAngle(float angle) = 0;
    virtual void SetRelativePosition(float x, float y) = 0;
    virtual void SetBrushSize(float size) = 0;
    virtual void SetBrushSpeed(float speed) = 0;
    virtual void PlayBrushAudio() = 0;
    virtual void StopBrushAudio() = 0;
    virtual void SetIsSlashing(float value) = 0;
};

} // namespace Marovane
