/*
 * Reads and writes the header and stroke forms of earlier streams on top of the shared record
 * body. V1 gives the type and the button a byte each, V2 wraps V1 and appends a time, and V3 packs
 * button and ticks into the header. State payloads go through the body's common methods.
 */
#include "game/painting/stream/LegacyPaintInputRecords.h"

#include <algorithm>

namespace Marovane::Painting {

PaintInputRecord_V1 PaintInputRecord_V1::Stroke(Vec2 point, bool isPressed) {
    return {PaintInputRecord::Stroke(point, 0, isPressed)};
}

void PaintInputRecord_V1::Serialize(ByteWriter& writer) const {
    writer.Write<std::uint8_t>(type);

    if (type == Type_Stroke) {
        writer.Write<bool>(isPressed);
        WritePoint(writer);
    } else if (type <= Type_ColorChanged) {
        // Later types have no payload here: a tick rate record, type 8, writes its type byte
        // alone.
        WriteStatePayload(writer);
    }
}

void PaintInputRecord_V1::Serialize(ByteReader& reader) {
    type = reader.Read<std::uint8_t>();

    if (type == Type_Stroke) {
        isPressed = reader.Read<bool>();
        ReadPoint(reader);
    } else if (type <= Type_ColorChanged) {
        ReadStatePayload(reader);
    }
}

PaintInputRecord_V2 PaintInputRecord_V2::Stroke(Vec2 point, float elapsed, bool isPressed) {
    PaintInputRecord_V2 record{PaintInputRecord::Stroke(point, 0, isPressed)};
    record.floats[0] = elapsed;
    return record;
}

void PaintInputRecord_V2::Serialize(ByteWriter& writer) const {
    PaintInputRecord_V1{*this}.Serialize(writer);
    if (type == Type_Stroke && isPressed)
        writer.Write<float>(Elapsed());
}

void PaintInputRecord_V2::Serialize(ByteReader& reader) {
    PaintInputRecord_V1 untimed{*this};
    untimed.Serialize(reader);
    *this = {untimed};

    // A released stroke has no time in the data; the 0 keeps a value from an earlier use of this
    // record from staying behind.
    if (type == Type_Stroke)
        floats[0] = isPressed ? reader.Read<float>() : 0.0f;
}

PaintInputRecord_V3 PaintInputRecord_V3::Stroke(Vec2 point, std::uint32_t ticksElapsed, bool isPressed) {
    return {PaintInputRecord::Stroke(point, ticksElapsed, isPressed)};
}

void PaintInputRecord_V3::Serialize(ByteWriter& writer) const {
    constexpr std::uint32_t MostTicks = 7;

    if (type == Type_Stroke) {
        // Twelve ticks, pressed, give 4 | 0x70 | 0x80 = 0xF4, with no count after it.
        writer.Write<std::uint8_t>(PackStrokeHeader(std::min(Ticks(), MostTicks)));
        WritePoint(writer);
    } else {
        PaintInputRecord{*this}.Serialize(writer);
    }
}

void PaintInputRecord_V3::Serialize(ByteReader& reader) {
    const auto header = reader.Read<std::uint8_t>();
    type = header & TypeMask;

    if (type == Type_Stroke) {
        // A 7 here stays seven ticks, so the current reader, which expects a count after a 7,
        // cannot stand in for this one.
        UnpackStrokeHeader(header);
        ReadPoint(reader);
    } else {
        ReadStatePayload(reader);
    }
}

} // namespace Marovane::Painting
