#pragma once

#include "game/contracts/painting/PaintStreamBytes.h"
#include "game/painting/stream/PaintInputRecord.h"

#include <array>
#include <optional>
#include <vector>

namespace Marovane::Painting {

class IPaintInputStreamWriter {
public:
    virtual ~IPaintInputStreamWriter() = default;

    virtual void Write(const PaintInputRecord& record) = 0;

    /// Forgets everything written so far.
    virtual void Reset() = 0;
};

/// Encodes records into the bytes that a painting stores.
class MemoryStreamInputStreamWriter final : public IPaintInputStreamWriter {
public:
    explicit MemoryStreamInputStreamWriter(std::size_t defaultCapacity = 0);

    void Write(const PaintInputRecord& record) override;
    void Reset() override;

    /// A copy of what was written.
    PaintStreamBytes ToArray() const;

private:
    std::vector<std::uint8_t> bytes;
};

/// Drops a record that says nearly the same as the last one of its type that was passed on.
/// Slow drift therefore adds up, and is written once it matters.
class FilterDuplicateInputStreamWriter final : public IPaintInputStreamWriter {
public:
    explicit FilterDuplicateInputStreamWriter(IPaintInputStreamWriter& writer) : writer(writer) {}

    void Write(const PaintInputRecord& record) override;
    void Reset() override;

private:
    IPaintInputStreamWriter& writer;
    std::array<std::optional<PaintInputRecord>, PaintInputRecord::TypeMask + 1> lastRecords;
};

/// Hands every record to several writers, which it does not own, in order.
class SequencePaintInputStreamWriter final : public IPaintInputStreamWriter {
public:
    explicit SequencePaintInputStreamWriter(std::vector<IPaintInputStreamWriter*> writers)
        : writers(std::move(writers)) {}

    void Write(const PaintInputRecord& record) override;
    void Reset() override;

private:
    std::vector<IPaintInputStreamWriter*> writers;
};

} // namespace Marovane::Painting
