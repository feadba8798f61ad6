#pragma once

#include "game/core/audio/IBrushAudioInstance.h"
#include "game/core/util/RangeFloat.h"
#include "game/painting/brushes/BrushAudio.h"
#include "game/painting/input/IDrawingPaintingStateContext.h"
#include "game/painting/input/PaintInput.h"

namespace Marovane::Easel {

/// What the brush is doing, as far as it can be heard.
struct DrawAudioAdvanceData {
    Vec2 relativePosition{0.0f}; ///< From -1 to 1 across the canvas.
    float angle = 0.0f;          ///< Of the last movement, from 0 to 360.
    float speed = 0.0f;          ///< From 0 to 100.
    float size = 0.0f;
    bool isSlashing = false;
    bool isPlaying = false;
};

/// Smooths speed and direction, which jump from frame to frame, and plays them.
class DrawAudioInputConverter {
public:
    void SetAudioParameters(IBrushAudioInstance& sound, const DrawAudioAdvanceData& data,
                            RangeFloat sizeLimits);

private:
    void FollowAngle(float wanted);

    float speed = 0.0f;
    float speedVelocity = 0.0f;
    float angle = 0.0f;
    float angleVelocity = 0.0f;
};

/// Makes the sound of the brush in hand follow the player's inputs.
class DrawAudioInput {
public:
    explicit DrawAudioInput(const Painting::IDrawingPaintingStateContext& context) : context(context) {}
    ~DrawAudioInput() { ReleaseBrushAudio(); }

    void StoreData(const Painting::PaintInput& input);

    /// Once a frame, after its inputs. A brush without `brushAudio` is silent.
    void Update(const Painting::BrushAudio* brushAudio, RangeFloat sizeLimits, bool isOnCanvas);

    /// Lets what is playing ring out.
    void ReleaseBrushAudio();

private:
    struct AudioInputData {
        bool isPressed = false;
        Vec2 point{0.0f};
        BrushId brushId;
        float size = 0.0f;
    };

    void Measure(const AudioInputData& input, bool isOnCanvas);
    Vec2 PlaceOnCanvas(Vec2 point) const;

    const Painting::IDrawingPaintingStateContext& context;
    DrawAudioInputConverter converter;
    std::unique_ptr<IBrushAudioInstance> audioInstance;

    std::vector<AudioInputData> storedInputs;
    AudioInputData previous;
    DrawAudioAdvanceData advanceData;
    bool hasNewBrush = false;
    bool pressedOutsideCanvas = false;
};

/// Lets the brush's sound overhear the inputs on their way.
class AudioInput final : public Painting::IEnqueueableInputQueue {
public:
    AudioInput(IEnqueueableInputQueue& queue, DrawAudioInput& sound) : queue(queue), sound(sound) {}

    void AddNext(const Painting::PaintInput& input) override {
        sound.StoreData(input);
        queue.AddNext(input);
    }

private:
    IEnqueueableInputQueue& queue;
    DrawAudioInput& sound;
};

} // namespace Marovane::Easel
