/*
 * Encodes painting records into bytes and thins out repeats on the way. Writers share one
 * interface and can be chained: the filter compares each record with the last one it passed on for
 * that type and forwards what differs, while the sequence writer fans a record out to its list.
 * Reset travels down the same chain, so the filter's memory and the bytes behind it are emptied
 * together.
 */
#include "game/painting/stream/PaintInputStreamWriter.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

constexpr float ProjectionTolerance = 0.0001f;
constexpr float ViewTolerance = 0.001f;

bool AreMatricesWithin(float tolerance, const Mat4& first, const Mat4& second) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // A NaN difference fails this test, so a matrix that holds one counts as changed and
            // is written.
            const bool isClose = std::abs(first[column][row] - second[column][row]) <= tolerance;
            if (!isClose)
                return false;
        }
    }
    return true;
}

bool AreDuplicates(const PaintInputRecord& last, const PaintInputRecord& next) {
    switch (next.type) {
    case PaintInputRecord::Type_NewSeed:
        return last.Seed() == next.Seed();
    case PaintInputRecord::Type_ProjectionChanged:
        return AreMatricesWithin(ProjectionTolerance, last.ProjectionMatrix(), next.ProjectionMatrix());
    case PaintInputRecord::Type_ViewChanged:
        return AreMatricesWithin(ViewTolerance, last.LocalViewMatrix(), next.LocalViewMatrix());
    // Two records in a row with the brush up count as repeats even if they differ otherwise; a
    // pressed stroke is never dropped.
    case PaintInputRecord::Type_Stroke:
        return !last.IsPressed() && !next.IsPressed();
    case PaintInputRecord::Type_BrushChanged:
        return last.Brush() == next.Brush();
    case PaintInputRecord::Type_SizeChanged:
        return Approximately(last.Size(), next.Size());
    case PaintInputRecord::Type_ColorChanged:
        return BlitColor::NearEquals(last.Color(), next.Color());
    default:
        return false;
    }
}

} // namespace

MemoryStreamInputStreamWriter::MemoryStreamInputStreamWriter(std::size_t defaultCapacity) {
    bytes.reserve(defaultCapacity);
}

void MemoryStreamInputStreamWriter::Write(const PaintInputRecord& record) {
    ByteWriter writer(bytes);
    record.Serialize(writer);
}

void MemoryStreamInputStreamWriter::Reset() {
    bytes.clear();
}

PaintStreamBytes MemoryStreamInputStreamWriter::ToArray() const {
    return MakePaintStream(bytes);
}

void FilterDuplicateInputStreamWriter::Write(const PaintInputRecord& record) {
    // The masked type picks the slot, so a record meets its own kind even when others were written
    // in between.
    std::optional<PaintInputRecord>& last = lastRecords[record.type & PaintInputRecord::TypeMask];
    if (last && AreDuplicates(*last, record))
        return;

    // Only a record that passes replaces the remembered one. If a view element goes 0, 0.0006,
    // 0.0012, the second is dropped, but the third differs from 0 by more than 0.001 and is
    // written.
    last = record;
    writer.Write(record);
}

void FilterDuplicateInputStreamWriter::Reset() {
    // Without this, the first records of a new stream could be dropped as repeats of the old one.
    lastRecords.fill(std::nullopt);
    writer.Reset();
}

void SequencePaintInputStreamWriter::Write(const PaintInputRecord& record) {
    for (IPaintInputStreamWriter* writer : writers)
        writer->Write(record);
}

void SequencePaintInputStreamWriter::Reset() {
    for (IPaintInputStreamWriter* writer : writers)
        writer->Reset();
}

} // namespace Marovane::Painting
