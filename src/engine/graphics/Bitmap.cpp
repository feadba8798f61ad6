/*
 * Converts between picture files and RGBA pixels whose first row is the bottom one. PNG goes
 * through libspng, JPEG and SVG through SDL_image. Both libraries put the top row first, so each
 * decoder and encoder turns the rows over on the way. Decoders answer nothing for input they
 * cannot read, while encoders throw when the library reports that encoding failed.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL2/SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Paintings are stored while the game runs: the default level takes three times as long to save a tenth.
constexpr int pngCompressionLevel = 2;

// The stream reads the caller's bytes in place, so they must outlive it. SDL makes no stream of
// zero bytes: empty input gives null, which the callers check.
Stream OpenMemory(const void* data, std::size_t size) {
    return {SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose};
}

/// Takes the surface over.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
    // Owned before any check, so that the early returns free it too. A loader that failed passes
    // null, which ends at the next line.
    const Surface original(loaded, SDL_FreeSurface);
    if (!original || std::min(original->w, original->h) < 1 ||
        std::max(original->w, original->h) > Bitmap::maxSide)
        return std::nullopt;

    // RGBA32 means the bytes R, G, B, A in memory order on any machine, the same layout that the
    // PNG code uses.
    const Surface surface(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
    if (!surface)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row, because a surface's pitch may be longer than its pixels. With a height of
    // 3, surface rows 0, 1, 2 land in rows 2, 1, 0.
    for (int y = surface->h - 1; y >= 0; --y, row += surface->pitch)
        std::memcpy(&bitmap.At(0, y), row, sizeof(Color32) * surface->w);
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    // A negative side would become a huge count once cast to an unsigned size.
    if (width < 0 || height < 0)
        throw std::invalid_argument("a bitmap cannot have a negative size");
    // Widened before multiplying: 50000 by 50000 is more than an int holds.
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::span<std::uint8_t> Bitmap::Bytes() {
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Color32)};
}

std::span<const std::uint8_t> Bitmap::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * sizeof(Color32)};
}

void Bitmap::FlipRows() {
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

std::optional<Bitmap> Bitmap::DecodePng(std::span<const std::uint8_t> file) {
    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    // The limits must be set before the header is read, so that an oversized file fails here and
    // not after its pixels have been allocated.
    if (spng_set_image_limits(png.get(), maxSide, maxSide) != 0 ||
        spng_set_png_buffer(png.get(), file.data(), file.size()) != 0 ||
        spng_get_ihdr(png.get(), &header) != 0)
        return std::nullopt;

    Bitmap bitmap(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::span<std::uint8_t> bytes = bitmap.Bytes();
    // The TRNS flag turns a PNG's transparent colour or palette alpha into the alpha channel.
    // Decoding the remaining chunks reads past the pixels, so damage after them is refused as
    // well.
    if (spng_decode_image(png.get(), bytes.data(), bytes.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0 ||
        spng_decode_chunks(png.get()) != 0)
        return std::nullopt;

    bitmap.FlipRows();
    return bitmap;
}

std::optional<Bitmap> Bitmap::DecodeJpeg(std::span<const std::uint8_t> file) {
    const Stream stream = OpenMemory(file.data(), file.size());
    return stream ? FromSurface(IMG_LoadJPG_RW(stream.get())) : std::nullopt;
}

std::optional<Bitmap> Bitmap::RasterizeSvg(std::string_view svg, Vec2i size) {
    const Stream stream = OpenMemory(svg.data(), svg.size());
    if (!stream || !IMG_isSVG(stream.get()))
        return std::nullopt;

    // Zero passes through the clamp and leaves that side to the picture; a negative side becomes
    // zero and means the same. A picture whose own size exceeds maxSide is still refused in
    // FromSurface.
    size = glm::clamp(size, 0, maxSide);
    return FromSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    if (IsEmpty())
        return {};

    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, pngCompressionLevel);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    spng_set_ihdr(png.get(), &header);

    // A copy, since the file wants the top row first and this bitmap must not change.
    Bitmap topFirst = *this;
    topFirst.FlipRows();
    const std::span<const std::uint8_t> bytes = topFirst.Bytes();
    // SPNG_FMT_PNG says that the pixels already have the header's format, and the finalize flag
    // writes the closing chunk.
    int error = spng_encode_image(png.get(), bytes.data(), bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + spng_strerror(error));

    std::size_t size = 0;
    // The finished buffer passes from the context to the caller and comes from malloc, hence free.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> file(
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &size, &error)), std::free);
    return {file.get(), file.get() + size};
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    if (IsEmpty())
        return {};

    Bitmap topFirst = *this;
    topFirst.FlipRows();
    // The surface borrows these pixels instead of copying them, so topFirst has to live until the
    // file is saved.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topFirst.pixels.data(), width, height, 32,
                                                             width * static_cast<int>(sizeof(Color32)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(std::string("cannot encode a JPEG: ") + SDL_GetError());

    // SDL_image writes to a stream of a known size only, so the file is written into a growing buffer.
    std::vector<std::uint8_t> file;
    SDL_RWops* writer = SDL_AllocRW();
    if (!writer)
        throw std::runtime_error(std::string("cannot encode a JPEG: ") + SDL_GetError());
    writer->hidden.unknown.data1 = &file;
    // Appends at the end, and answers the number of items rather than bytes, as SDL expects: a
    // smaller number would mean a failed write.
    writer->write = [](SDL_RWops* context, const void* data, std::size_t size, std::size_t count) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size * count);
        return count;
    };
    writer->size = [](SDL_RWops* context) {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1)->size());
    };
    // Ignores the offset and reports the end, as the buffer only ever grows there.
    writer->seek = [](SDL_RWops* context, Sint64, int) { return context->size(context); };
    writer->read = [](SDL_RWops*, void*, std::size_t, std::size_t) { return std::size_t{0}; };
    writer->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };

    // The 1 has SDL_image close the writer, which runs the close function above, so nothing here
    // frees it. A quality of 0 is taken as 1, and 250 as 100.
    if (IMG_SaveJPG_RW(surface.get(), writer, 1, std::clamp(quality, 1, 100)) != 0)
        throw std::runtime_error(std::string("cannot encode a JPEG: ") + IMG_GetError());
    return file;
}

} // namespace Engine
