#pragma once

#include "engine/base/Crypto.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Math.h"

#include <optional>

namespace Marovane::Painting {

/// Ties a cache file to the stream that it is the picture of.
using Checksum = Sha256Digest;

struct DiskCacheTexData {
    Vec2i size{0};
    Bytes encodedPng;
};

/// The three sections of a cache file, still encoded.
struct PaintIOData {
    DiskCacheTexData rgba;
    DiskCacheTexData fw;
    Bytes encodedStampData;
};

/// What a cache file must say of itself to be of use.
struct ExpectedCacheFile {
    Checksum checksum{};
    Vec2i rgbaSize{0};
    Vec2i fwSize{0};
};

/// The layout of a cache file, which docs/formats.md describes. Safe on any thread.
namespace PaintIO {

inline constexpr std::size_t ChecksumSize = 32;
inline constexpr std::size_t CacheMetaDataSize = 32;
inline constexpr std::uint32_t FormatVersion = 4;

Bytes Write(const Checksum& checksum, const PaintIOData& data);

/// Nothing for a file of another stream, version or size, and for one of the wrong length.
std::optional<PaintIOData> Read(std::span<const std::uint8_t> file, const ExpectedCacheFile& expected);

} // namespace PaintIO

} // namespace Marovane::Painting
