/*
 * Decodes a painting's stored bytes one record at a time, with the reader's position as the only
 * state that moves between calls.
 */
#include "game/painting/stream/PaintInputStreamReader.h"

#include "engine/base/Log.h"

namespace Marovane::Painting {

std::optional<PaintInputRecord> IPaintInputStreamReader::NextUntilDamage() {
    try {
        return Next();
    } catch (const MalformedData& error) {
        Log::Error("A painting's stream is damaged; only what comes before the damage is used: {}",
                   error.what());
        return std::nullopt;
    }
}

// Members initialise in declaration order, so reader is built over the stored bytes and not over
// the input they were moved from.
MemoryStreamInputStreamReader::MemoryStreamInputStreamReader(PaintStreamBytes input)
    : bytes(std::move(input)), reader(BytesOf(bytes)) {}

std::optional<PaintInputRecord> MemoryStreamInputStreamReader::Next() {
    if (reader.IsAtEnd())
        return std::nullopt;

    PaintInputRecord record;
    record.Serialize(reader);
    return record;
}

void MemoryStreamInputStreamReader::Reset() {
    reader.SetPosition(0);
}

} // namespace Marovane::Painting
