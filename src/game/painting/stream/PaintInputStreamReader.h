#pragma once

#include "game/contracts/painting/PaintStreamBytes.h"
#include "game/painting/stream/PaintInputRecord.h"

#include <optional>

namespace Marovane::Painting {

class IPaintInputStreamReader {
public:
    virtual ~IPaintInputStreamReader() = default;

    /// The next record, or nothing at the end. Throws at a record that is damaged or cut short.
    virtual std::optional<PaintInputRecord> Next() = 0;

    /// Like Next, but a bad record is logged and answers nothing. What follows it is misaligned, so the
    /// caller reads no further.
    std::optional<PaintInputRecord> NextUntilDamage();
};

/// Reads a stored stream, and keeps its own share of the bytes.
class MemoryStreamInputStreamReader final : public IPaintInputStreamReader {
public:
    explicit MemoryStreamInputStreamReader(PaintStreamBytes input);

    std::optional<PaintInputRecord> Next() override;

    /// Goes back to the first record.
    void Reset();

private:
    PaintStreamBytes bytes;
    ByteReader reader;
};

/// The stream of a blank canvas.
class EmptyPaintInput final : public IPaintInputStreamReader {
public:
    std::optional<PaintInputRecord> Next() override { return std::nullopt; }
};

} // namespace Marovane::Painting
