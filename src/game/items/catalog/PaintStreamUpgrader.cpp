#include "game/items/catalog/PaintStreamUpgrader.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "game/painting/stream/LegacyPaintInputRecords.h"

namespace Marovane::Items {
namespace {

using namespace Painting;
using Stream = std::vector<std::uint8_t>;

/// Reads every record, and appends to `output` what `write` makes of it.
template<class Record>
Stream Rewrite(const Stream& stream, Stream output, auto write) {
    output.reserve(output.size() + stream.size());
    ByteWriter writer(output);

    for (ByteReader reader(stream); !reader.IsAtEnd();) {
        Record record;
        record.Serialize(reader);
        write(record, writer);
    }
    return output;
}

/// Colours become linear.
Stream Upgrade_v0(Stream stream) {
    return Rewrite<PaintInputRecord_V1>(stream, {}, [](PaintInputRecord_V1& record, ByteWriter& writer) {
        if (record.type == PaintRecordBody::Type_ColorChanged) {
            for (float& channel : std::span(record.floats).first(3))
                channel = SrgbToLinear(channel);
        }
        record.Serialize(writer);
    });
}

/// Strokes gain a time.
Stream Upgrade_v1(Stream stream) {
    return Rewrite<PaintInputRecord_V1>(
        stream, {}, [](const PaintInputRecord_V1& record, ByteWriter& writer) {
            if (record.type == PaintRecordBody::Type_Stroke)
                PaintInputRecord_V2::Stroke(record.Point(), 0.0f, record.IsPressed()).Serialize(writer);
            else
                record.Serialize(writer);
        });
}

/// Seconds become ticks, and what is left of a tick carries into the next stroke.
Stream Upgrade_v2(Stream stream) {
    constexpr auto tickRate = static_cast<float>(PaintRecordBody::PlatformTickRate);
    constexpr float mostTicks = 1e9f;

    Stream start;
    ByteWriter startWriter(start);
    PaintInputRecord::TickRateChange(PaintRecordBody::PlatformTickRate).Serialize(startWriter);

    float seconds = 0.0f;
    return Rewrite<PaintInputRecord_V2>(
        stream, std::move(start), [&](const auto& record, ByteWriter& writer) {
            if (record.type != PaintRecordBody::Type_Stroke) {
                record.Serialize(writer);
                return;
            }

            // A damaged time counts as none, so that it spoils neither the cast nor the strokes after it.
            if (record.Elapsed() > 0.0f && record.Elapsed() * tickRate < mostTicks)
                seconds += record.Elapsed();

            const auto ticks = static_cast<std::uint32_t>(std::max(seconds * tickRate, 0.0f));
            PaintInputRecord_V3::Stroke(record.Point(), ticks, record.IsPressed()).Serialize(writer);
            seconds -= static_cast<float>(ticks) / tickRate;
        });
}

/// Seven ticks in a header come to mean that a count follows, and a run of strokes ends released.
Stream Upgrade_v3(Stream stream) {
    constexpr std::array<std::uint8_t, PaintRecordBody::TypeMask + 1> payloadSizes{0, 4, 24, 30, 4,
                                                                                   4, 4, 24, 1};
    constexpr std::uint8_t oneTick = 0x10;

    int strokeCount = 0;
    std::size_t lastStroke = 0;
    for (std::size_t offset = 0; offset < stream.size();) {
        std::uint8_t& header = stream[offset];
        const int type = header & PaintRecordBody::TypeMask;

        if (type == PaintRecordBody::Type_NewSeed) {
            if (strokeCount >= 2)
                stream[lastStroke] &= ~PaintRecordBody::ButtonMask;
            strokeCount = 0;
        } else if (type == PaintRecordBody::Type_Stroke) {
            if ((header & PaintRecordBody::TicksMask) == PaintRecordBody::TicksMask)
                header -= oneTick;
            ++strokeCount;
            lastStroke = offset;
        }
        offset += 1 + payloadSizes[type];
    }
    return stream;
}

} // namespace

Stream PaintStreamUpgrader::Upgrade(std::uint32_t version, Stream stream) {
    constexpr std::array steps{Upgrade_v0, Upgrade_v1, Upgrade_v2, Upgrade_v3};

    for (; version < steps.size(); ++version) {
        Log::Info("Upgrade_V{}", version);
        stream = steps[version](std::move(stream));
    }
    return stream;
}

} // namespace Marovane::Items
