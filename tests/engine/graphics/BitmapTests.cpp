/*
 * Checks that pictures survive decoding, encoding and rasterizing with their rows the right way
 * up, and that damaged files give no wrong picture. Bitmaps count rows from the bottom while the
 * files store the top row first, so a missed flip shows as swapped colours.
 */
#include "engine/base/Text.h"
#include "engine/graphics/Sprite.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

// The upper half is red and the lower half is left transparent.
constexpr std::string_view redOverNothing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="2" fill="red"/></svg>)";

using Sprites = EngineTest;

TEST(Bitmap, APngHoldsTheTopRowFirst) {
    // One pixel wide, red above blue, written by another encoder.
    const std::uint8_t file[] = {
        137, 80, 78, 71, 13, 10,  26,  10,  0,   0,  0, 13, 73, 72, 68, 82, 0,  0,   0,   1,  0,   0,   0, 2,
        8,   2,  0,  0,  0,  22,  227, 33,  112, 0,  0, 0,  13, 73, 68, 65, 84, 120, 156, 99, 248, 207, 0, 2,
        255, 1,  8,  0,  1,  255, 217, 144, 187, 53, 0, 0,  0,  0,  73, 69, 78, 68,  174, 66, 96,  130};

    const std::optional<Bitmap> bitmap = Bitmap::DecodePng(file);

    ASSERT_TRUE(bitmap);
    // Row 1 is the top one. The round trip below then shows that the encoder turns the rows back.
    EXPECT_EQ(bitmap->At(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(bitmap->At(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Bitmap::DecodePng(bitmap->EncodePng()), bitmap);
}

TEST(Bitmap, ADamagedPngNeverDecodesToAnotherPicture) {
    const Bitmap picture = NoisyBitmap(5, 3);
    const std::vector<std::uint8_t> file = picture.EncodePng();

    for (std::size_t i = 0; i < file.size(); ++i) {
        SCOPED_TRACE(i);
        // Refusing the file passes, and so does decoding it to the same picture, as may happen
        // when just the end is cut off; value_or folds both into one comparison.
        EXPECT_EQ(Bitmap::DecodePng(std::span(file).first(i)).value_or(picture), picture);

        std::vector<std::uint8_t> damaged = file;
        // Flips a single bit, at each byte of the file in turn.
        damaged[i] ^= 0x10;
        EXPECT_EQ(Bitmap::DecodePng(damaged).value_or(picture), picture);
    }
}

TEST(Bitmap, AJpegKeepsTheRowsInOrderAndTheColoursNearly) {
    // Smooth halves, red above blue, as a photograph of the town is smooth.
    Bitmap picture(64, 32);
    // Rows below 16 are the lower half, so blue. The ramp ends at 200 + 63 / 2 = 231, which still
    // fits a byte.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            picture.At(x, y) = y < 16 ? Color32{20, 40, static_cast<std::uint8_t>(200 + x / 2), 255}
                                      : Color32{static_cast<std::uint8_t>(200 + x / 2), 30, 20, 255};

    const std::vector<std::uint8_t> file = picture.EncodeJpeg(85);
    const std::optional<Bitmap> decoded = Bitmap::DecodeJpeg(file);

    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Size(), picture.Size());
    // Samples lie at least eight rows from the seam, where compression could mix the colours.
    // Swapped halves would miss by far more than 12: red is 20 in one and over 200 in the other.
    for (const Vec2i pixel : {Vec2i(3, 3), Vec2i(60, 28), Vec2i(30, 8), Vec2i(30, 24)}) {
        SCOPED_TRACE(pixel.y);
        const Color32 was = picture.At(pixel.x, pixel.y);
        const Color32 is = decoded->At(pixel.x, pixel.y);
        EXPECT_NEAR(is.r, was.r, 12);
        EXPECT_NEAR(is.b, was.b, 12);
    }
    EXPECT_TRUE(Bitmap().EncodeJpeg(85).empty());
}

TEST_F(Sprites, AVectorPictureIsCrispAtAnySize) {
    const auto sprite = Sprite::Decode("icon.svg", AsBytes(redOverNothing));

    // The size is a box to fit within: 8 by 4 grows fifty times to 400 by 200. Red then starts
    // exactly at row 100, and the fully clear row 99 shows that no small picture was stretched.
    const Bitmap large = sprite->Rasterize({400, 400});

    EXPECT_EQ(sprite->NaturalSize(), Vec2i(8, 4));
    ASSERT_EQ(large.Size(), Vec2i(400, 200));
    EXPECT_EQ(large.At(200, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(large.At(200, 99).a, 0);
}

TEST_F(Sprites, ABrokenFileIsReportedAndReplaced) {
    for (const char* name : {"broken.png", "broken.svg", "broken.jpg"}) {

        const auto sprite = Sprite::Decode(name, AsBytes("not a picture"));

        EXPECT_EQ(log.Take(LogLevel::Error, name), 1);
        // The caller still gets a sprite it can draw, in opaque magenta.
        EXPECT_EQ(sprite->Rasterize({64, 64}).At(0, 0), (Color32{255, 0, 255, 255}));
    }
}

} // namespace
} // namespace Engine
