#pragma once

#include "game/painting/stream/PaintInputRecord.h"

namespace Marovane::Painting {

// The records of older streams, for upgrading them when a save is loaded. They differ from the current form
// in their headers and strokes only, so a state record carries over by its body: `PaintInputRecord_V2{old}`.
// Their readers take an unknown type for a record without payload; data that ends early still throws.

/// Stream versions 0 and 1: strokes carry no time. In version 0 the colours are gamma-encoded.
struct PaintInputRecord_V1 : PaintRecordBody {
    static PaintInputRecord_V1 Stroke(Vec2 point, bool isPressed);

    void Serialize(ByteWriter& writer) const;
    void Serialize(ByteReader& reader);
};

/// Stream version 2: a pressed stroke carries the seconds since the stroke before it.
struct PaintInputRecord_V2 : PaintRecordBody {
    static PaintInputRecord_V2 Stroke(Vec2 point, float elapsed, bool isPressed);

    float Elapsed() const { return floats[0]; }

    void Serialize(ByteWriter& writer) const;
    void Serialize(ByteReader& reader);
};

/// Stream version 3: a stroke's ticks live in its header alone, so more than seven are written as seven.
struct PaintInputRecord_V3 : PaintRecordBody {
    static PaintInputRecord_V3 Stroke(Vec2 point, std::uint32_t ticksElapsed, bool isPressed);

    void Serialize(ByteWriter& writer) const;
    void Serialize(ByteReader& reader);
};

} // namespace Marovane::Painting
