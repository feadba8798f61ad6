/*
 * Lays out a cache file and takes it apart again. Write puts down the checksum, a fixed block with
 * the version, picture sizes and section lengths, then the two PNGs and the stamps. Read follows
 * the same order and gives nothing on a mismatch, so a change to one has to be made in the other,
 * and in CacheMetaDataSize and FormatVersion where it alters the block.
 */
#include "game/painting/cache/PaintIO.h"

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Marovane::Painting::PaintIO {
namespace {

struct TextureHeader {
    Vec2i size;
    std::int64_t pngLength;
};

void WriteTextureHeader(ByteWriter& writer, const DiskCacheTexData& texture) {
    writer.Write<std::int32_t>(texture.size.x);
    writer.Write<std::int32_t>(texture.size.y);
    writer.WriteCount(texture.encodedPng.size());
}

TextureHeader ReadTextureHeader(ByteReader& reader) {
    const auto width = reader.Read<std::int32_t>();
    const auto height = reader.Read<std::int32_t>();
    // Read as 32 bits but held as 64, so that Read can add the lengths without overflow.
    return {{width, height}, reader.Read<std::int32_t>()};
}

Bytes ReadSection(ByteReader& reader, std::int64_t length) {
    const auto section = reader.ReadBytes(static_cast<std::size_t>(length));
    return {section.begin(), section.end()};
}

} // namespace

Bytes Write(const Checksum& checksum, const PaintIOData& data) {
    Bytes file;
    ByteWriter writer(file);
    writer.WriteBytes(checksum);
    writer.Write<std::uint32_t>(FormatVersion);
    WriteTextureHeader(writer, data.rgba);
    WriteTextureHeader(writer, data.fw);
    writer.WriteCount(data.encodedStampData.size());

    writer.WriteBytes(data.rgba.encodedPng);
    writer.WriteBytes(data.fw.encodedPng);
    writer.WriteBytes(data.encodedStampData);
    return file;
}

std::optional<PaintIOData> Read(std::span<const std::uint8_t> file, const ExpectedCacheFile& expected) {
    ByteReader reader(file);
    if (file.size() < ChecksumSize || !std::ranges::equal(reader.ReadBytes(ChecksumSize), expected.checksum))
        return std::nullopt;

    // The block is the version, two texture headers and the stamps' length: 4 + 2 * 12 + 4 = 32
    // bytes.
    if (reader.Remaining() < CacheMetaDataSize) {
        Log::Warning("A paint cache file ends within its header");
        return std::nullopt;
    }

    const auto version = reader.Read<std::uint32_t>();
    const TextureHeader rgba = ReadTextureHeader(reader);
    const TextureHeader fw = ReadTextureHeader(reader);
    const std::int64_t stampsLength = reader.Read<std::int32_t>();
    if (version != FormatVersion || rgba.size != expected.rgbaSize || fw.size != expected.fwSize)
        return std::nullopt;

    // PNGs of 1000 and 500 bytes with 28 bytes of stamps need exactly 1528 bytes to remain.
    // Negative lengths are refused as well, since one could still make the sum come out right and
    // would become huge when ReadSection casts it.
    const bool isAnyNegative = std::min({rgba.pngLength, fw.pngLength, stampsLength}) < 0;
    if (isAnyNegative || std::cmp_not_equal(rgba.pngLength + fw.pngLength + stampsLength, reader.Remaining()))
        return std::nullopt;

    // Braced initialisers run in order, so the sections are read as Write placed them.
    return PaintIOData{
        .rgba = {rgba.size, ReadSection(reader, rgba.pngLength)},
        .fw = {fw.size, ReadSection(reader, fw.pngLength)},
        .encodedStampData = ReadSection(reader, stampsLength),
    };
}

} // namespace Marovane::Painting::PaintIO
