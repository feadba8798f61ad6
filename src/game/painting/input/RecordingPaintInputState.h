#pragma once

#include "game/painting/input/PaintRecordConverter.h"
#include "game/painting/stream/PaintInputStreamReader.h"
#include "game/painting/stream/PaintInputStreamWriter.h"

namespace Marovane::Painting {

/// What a stream has said so far, so that each new input is recorded as its differences only.
class RecordingPaintInputState {
public:
    /// Hovering is not recorded: an input that is not pressed is written only when it ends a stroke.
    void Process(const PaintInput& input, IPaintInputStreamWriter& output);

    /// Copies a stored stream to `writer`, up to any damage, and takes on the state at its end.
    /// A stroke that was left open is closed. Must come before the first Process.
    void ResumeFrom(IPaintInputStreamReader& input, IPaintInputStreamWriter& writer);

    /// Brings a converter to the state at which recording goes on.
    void Overwrite(PaintRecordConverter& converter) const { converter.paintInput = last; }

private:
    void WriteChanges(const PaintInput& input, IPaintInputStreamWriter& output) const;
    std::uint32_t TakeTicks(float elapsed);

    PaintInput last{.localViewMatrix = Mat4(1.0f), .projectionMatrix = Mat4(1.0f)};
    float elapsedRemainder = 0.0f; ///< The fraction of a tick that the next stroke inherits, in seconds.
};

} // namespace Marovane::Painting
