/*
 * Turns a material's two output textures and its stamps into encoded sections, and a file's
 * sections back into pictures and stamps. On the way out, a texture is read back and encoded as
 * PNG, and stamps are packed as runs. On the way in, DecodeFile accepts all sections or none, and
 * DecodeIntoPaintMaterial then uploads the pictures. The run form and the flat form share
 * WriteStamp and ReadStamp, so a stamp has the same eight bytes in both.
 */
#include "game/painting/cache/PaintConversion.h"

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Jobs.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"

namespace Marovane::Painting::PaintConversion {
namespace {

constexpr std::size_t StampSize = 8;
// One stamp and the number of times it repeats: 8 + 4 = 12 bytes.
constexpr std::size_t RunSize = StampSize + 4;

void WriteStamp(ByteWriter& writer, const TrackedStampData& stamp) {
    writer.Write<std::uint32_t>(stamp.brushId.id);
    writer.Write<float>(stamp.rad);
}

TrackedStampData ReadStamp(ByteReader& reader) {
    // Read into a local first, because the bytes hold the id before the radius while the struct
    // takes the radius first.
    const BrushId brushId(reader.Read<std::uint32_t>());
    return {reader.Read<float>(), brushId};
}

std::optional<Bitmap> DecodePicture(const DiskCacheTexData& texture) {
    std::optional<Bitmap> picture = Bitmap::DecodePng(texture.encodedPng);
    // PaintIO::Read has matched the header's size to the expected one; this holds the PNG itself
    // to that size.
    if (picture && picture->Size() != texture.size)
        picture.reset();
    return picture;
}

void Upload(const Bitmap& picture, const std::shared_ptr<const Bytes>& png,
            const std::shared_ptr<RenderTexture>& target) {
    // Through a texture of its own, because one that is given pixels keeps a copy of them in main memory.
    const auto uploaded = std::make_shared<Texture>(picture, TextureFormat::Rgba8);
    // The picture's pixels are 8-bit and so not this map's bytes: it is blitted, and the map gets
    // no source.
    if (target->Format() == TextureFormat::Rgba16F) {
        Graphics::Blit(uploaded, target);
        return;
    }

    // The bytes are copied as they are, so the PNG makes the same map again, at a fraction of its size.
    Graphics::CopyTexture(uploaded, target);
    // A source has to give the map's own bytes, so a picture of another size cannot be one. The
    // lambda shares ownership of the PNG, which therefore outlives the painting it came from.
    if (png && target->Size() == picture.Size()) {
        target->SetSource([png] {
            const std::optional<Bitmap> made = Bitmap::DecodePng(*png);
            return made ? std::vector<std::uint8_t>(made->Bytes().begin(), made->Bytes().end())
                        : std::vector<std::uint8_t>();
        });
    }
}

} // namespace

Checksum GenerateChecksum(const PaintStreamBytes& inputStream) {
    return Sha256(BytesOf(inputStream));
}

RequestResultPtr<DiskCacheTexData> EncodeToBytesAsync(const IPaintMaterial& material, TextureId textureId,
                                                      CommandBuffer& commands) {
    const auto result = RequestResult<DiskCacheTexData>::Create();
    const Ref<Texture> texture = material.GetRead(textureId);
    if (!texture) {
        result->Fail("", ServiceResultCode::Failure);
        return result;
    }

    commands.RequestReadback(texture, [result](Readback& readback) {
        if (readback.hasError) {
            result->Fail("", ServiceResultCode::Failure);
            return;
        }
        // Each path must finish or fail the result, since RunWrite polls IsDone and would
        // otherwise never go on. That is why a guard that answers false is turned into a failure.
        Jobs::Schedule([result, pixels = std::move(readback.pixels)] {
            if (!Log::Guard([&] { result->Finish({pixels.Size(), pixels.EncodePng()}); }))
                result->Fail("", ServiceResultCode::Failure);
        });
    });
    return result;
}

std::optional<DiskCacheTexData> EncodeToBytes(const IPaintMaterial& material, TextureId textureId) {
    const Ref<Texture> texture = material.GetRead(textureId);
    const Bitmap pixels = texture ? Graphics::ReadPixels(texture) : Bitmap();
    if (pixels.IsEmpty())
        return std::nullopt;
    return DiskCacheTexData{pixels.Size(), pixels.EncodePng()};
}

std::optional<CachedPainting> DecodeFile(std::span<const std::uint8_t> file,
                                         const ExpectedCacheFile& expected) {
    std::optional<PaintIOData> sections = PaintIO::Read(file, expected);
    if (!sections)
        return std::nullopt;

    std::optional<Bitmap> rgba = DecodePicture(sections->rgba);
    std::optional<Bitmap> fw = DecodePicture(sections->fw);
    StampData stamps = DecodeStampData(sections->encodedStampData);
    if (!rgba || !fw || !stamps)
        return std::nullopt;
    // The PNGs are moved out only here, after the pictures have been decoded from them.
    return CachedPainting{std::move(*rgba), std::move(*fw), std::move(stamps),
                          std::make_shared<const Bytes>(std::move(sections->rgba.encodedPng)),
                          std::make_shared<const Bytes>(std::move(sections->fw.encodedPng))};
}

void DecodeIntoPaintMaterial(const CachedPainting& painting, IPaintMaterial& material, bool keepsPictures) {
    const auto rgba = material.GetWrite(TextureIdConsts::TextureIdPaintOutputRGBA);
    const auto fw = material.GetWrite(TextureIdConsts::TextureIdPaintOutputFW);
    // Both maps are checked before either is written, so a missing one does not leave the other
    // with a new picture alone.
    if (!rgba || !fw)
        return;

    Upload(painting.rgba, keepsPictures ? painting.rgbaPng : nullptr, rgba);
    Upload(painting.fw, keepsPictures ? painting.fwPng : nullptr, fw);
}

Bytes EncodeStampData(std::span<const TrackedStampData> stamps) {
    Bytes section;
    ByteWriter writer(section);
    // Stamps A A A B B give the count 5, then A with 3 and B with 2: 4 + 2 * 12 = 28 bytes,
    // against 40 in the flat form. No stamps give the count alone.
    writer.WriteCount(stamps.size());

    while (!stamps.empty()) {
        // The front stamp counts itself, so each pass takes at least one and the loop ends.
        std::size_t length = 1;
        while (length < stamps.size() && stamps[length] == stamps.front())
            ++length;

        WriteStamp(writer, stamps.front());
        writer.WriteCount(length);
        stamps = stamps.subspan(length);
    }
    return section;
}

StampData DecodeStampData(std::span<const std::uint8_t> section) {
    if (section.empty())
        return MakeStampData({});
    // A whole section is the leading count and then whole runs: 28 % 12 = 4 passes, 30 % 12 = 6 is
    // refused. The loop below reads twelve bytes a pass and relies on this to stop exactly at the
    // end.
    if (section.size() % RunSize != sizeof(std::uint32_t))
        return nullptr;

    ByteReader reader(section);
    const std::size_t count = reader.Read<std::uint32_t>();
    Log::Info("StampDataLen Read {}", count);
    if (count > MostStamps)
        return nullptr;

    std::vector<TrackedStampData> stamps;
    while (!reader.IsAtEnd()) {
        const TrackedStampData stamp = ReadStamp(reader);
        const std::size_t length = reader.Read<std::uint32_t>();
        // The vector never grows past the count, so the subtraction cannot wrap. With a count of 5
        // and 3 stamps read, a run of 2 fits and a run of 3 is refused before memory is taken for
        // it.
        if (length > count - stamps.size())
            return nullptr;
        stamps.insert(stamps.end(), length, stamp);
    }
    return stamps.size() == count ? MakeStampData(std::move(stamps)) : nullptr;
}

Bytes EncodeFlatStampData(std::span<const TrackedStampData> stamps) {
    Bytes bytes;
    ByteWriter writer(bytes);
    for (const TrackedStampData& stamp : stamps)
        WriteStamp(writer, stamp);
    return bytes;
}

std::vector<TrackedStampData> DecodeFlatStampData(std::span<const std::uint8_t> bytes) {
    std::vector<TrackedStampData> stamps;
    // A tail shorter than one stamp is ignored: 20 bytes give two stamps.
    for (ByteReader reader(bytes); reader.Remaining() >= StampSize;)
        stamps.push_back(ReadStamp(reader));
    return stamps;
}

} // namespace Marovane::Painting::PaintConversion
