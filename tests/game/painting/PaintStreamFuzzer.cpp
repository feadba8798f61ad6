/*
 * Turns arbitrary bytes into a paint stream and looks for input that crashes, hangs or changes
 * when it is stored again. The bytes are read as each of the three legacy record forms, then
 * replayed onto a canvas, then resumed twice as a stored painting. Reading may end in
 * MalformedData; another exception escapes and fails the run.
 */
#include "engine/base/Log.h"
#include "game/painting/canvas/CanvasMesh.h"
#include "game/painting/canvas/TempCanvas.h"
#include "game/painting/input/RecordingPaintInputQueue.h"
#include "game/painting/replay/PaintingReplay.h"
#include "game/painting/stream/LegacyPaintInputRecords.h"

#include <cstdlib>

using namespace Marovane;
using namespace Marovane::Painting;

namespace {

template<class Form>
void ReadAs(std::span<const std::uint8_t> bytes) {
    try {
        for (ByteReader reader(bytes); !reader.IsAtEnd();)
            Form().Serialize(reader);
    } catch (const MalformedData&) {
        // The only way in which a stream may be refused.
    }
}

PaintStreamBytes Resumed(const PaintStreamBytes& stream) {
    InputQueue none;
    MemoryStreamInputStreamWriter output;
    MemoryStreamInputStreamReader reader(stream);
    RecordingPaintInputQueue(none, output).ResumeFrom(reader);
    return output.ToArray();
}

void Stamp(const PaintStreamBytes& stream) {
    // Bounds the work for one input, since a few bytes can ask for a great many prints: a stroke
    // that claims a long rest prints once for every 0.03 s of it.
    constexpr int MostSteps = 3000;

    const auto brush = std::make_shared<BrushConfig>();
    brush->id = 1;
    brush->stampConfig = {
        .followPath = true, .timeStampInterval = 0.03f, .offsetJitter = 1.0f, .sizeJitter = 1.0f};
    const Ref<BrushConfig> brushes[] = {brush};

    TempCanvas canvas;
    canvas.Retarget(nullptr, std::make_shared<CanvasMesh>(CanvasShape{}));
    PaintingReplay replay(brushes, stream, 0);
    for (int step = 0; step < MostSteps && replay.inputQueue.HasCurrent(); ++step) {
        // A poll that finds nothing on the canvas has still cast a whole batch.
        if (!replay.stamper.MoveNext(canvas))
            step += BufferedCanvasStamper::Capacity;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LogCapture silence;
    const PaintStreamBytes stream = MakePaintStream({data, data + size});

    ReadAs<PaintInputRecord_V1>(*stream);
    ReadAs<PaintInputRecord_V2>(*stream);
    ReadAs<PaintInputRecord_V3>(*stream);
    Stamp(stream);

    // Whatever went in, what an edit stores is sound and stays as it is.
    const PaintStreamBytes mended = Resumed(stream);
    // Resuming has to reach a fixed point: the first pass may drop a damaged tail or add a missing
    // release, and the second must then find nothing left to mend.
    if (*Resumed(mended) != *mended)
        std::abort();
    return 0;
}
