#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "framework/services/results/RequestResult.h"
#include "game/contracts/painting/IPaintMaterial.h"
#include "game/contracts/painting/PaintStreamBytes.h"
#include "game/contracts/painting/TrackedStampData.h"
#include "game/painting/cache/PaintIO.h"

namespace Marovane::Painting {

/// What a cache file holds, decoded and found sound.
struct CachedPainting {
    Bitmap rgba;
    Bitmap fw;
    StampData stamps;
    /// The file's own pictures of the two, from which the output maps can be made again. Either may be null.
    std::shared_ptr<const Bytes> rgbaPng;
    std::shared_ptr<const Bytes> fwPng;
};

/// Between a painting and the sections of its cache file. What takes no material is safe on any thread.
namespace PaintConversion {

/// Bounds the memory that a damaged file can ask for.
inline constexpr std::size_t MostStamps = 16'777'216;

Checksum GenerateChecksum(const PaintStreamBytes& inputStream);

/// Records a read-back of one texture, whose PNG is then encoded on a worker.
/// The result fails when the material has no such texture, and when the read-back does.
RequestResultPtr<DiskCacheTexData> EncodeToBytesAsync(const IPaintMaterial& material, TextureId textureId,
                                                      CommandBuffer& commands);

/// The same, stalling until it is done.
std::optional<DiskCacheTexData> EncodeToBytes(const IPaintMaterial& material, TextureId textureId);

/// Nothing unless the file is the expected one, and every section of it is whole.
std::optional<CachedPainting> DecodeFile(std::span<const std::uint8_t> file,
                                         const ExpectedCacheFile& expected);

/// Puts the two pictures into the material's output maps, at once. With `keepsPictures`, each map that has its
/// picture's PNG keeps it as its source, so that its device's copy can go while nothing shows it.
void DecodeIntoPaintMaterial(const CachedPainting& painting, IPaintMaterial& material, bool keepsPictures);

/// As runs of equal stamps, since a stroke rarely changes its brush or size.
Bytes EncodeStampData(std::span<const TrackedStampData> stamps);

/// Null for a damaged section. One of no bytes holds no stamps.
StampData DecodeStampData(std::span<const std::uint8_t> section);

/// The flat form, eight bytes a stamp: the brush id, then the radius.
Bytes EncodeFlatStampData(std::span<const TrackedStampData> stamps);
std::vector<TrackedStampData> DecodeFlatStampData(std::span<const std::uint8_t> bytes);

} // namespace PaintConversion

} // namespace Marovane::Painting
