/*
 * Pins the cache file's format byte by byte and checks that the decoder turns down what does not
 * fit it. Expected bytes are written as 32-bit words and compared with what the encoders give. Two
 * smaller tests cover an encoding that fails at once and the order in the priority queue.
 */
#include "engine/base/Log.h"
#include "engine/graphics/CommandBuffer.h"
#include "game/painting/cache/PaintConversion.h"
#include "game/painting/cache/PaintingPriorityQueue.h"
#include "game/painting/materials/UnpaintablePaintMaterial.h"

#include <gmock/gmock.h>

namespace Marovane::Painting {
namespace {

using testing::ElementsAre;

// Copies the words in the machine's own byte order, so the offsets used below assume a
// little-endian one.
Bytes Words(std::initializer_list<std::uint32_t> words) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(words.begin());
    return {first, first + 4 * words.size()};
}

TEST(PaintCacheFile, HasItsDocumentedBytes) {
    const Checksum checksum = PaintConversion::GenerateChecksum(nullptr);
    EXPECT_THAT(std::vector(checksum.begin(), checksum.begin() + 4), ElementsAre(0xE3, 0xB0, 0xC4, 0x42));

    std::vector<TrackedStampData> stamps(5, {2.0f, BrushId(3)});
    stamps.insert(stamps.end(), {{2.5f, BrushId(3)}, {2.5f, BrushId(4)}, {2.5f, BrushId(4)}});
    // The count of stamps comes first, then runs of brush id, float bits and length: 5 of brush 3
    // at 2.0, 1 at 2.5 and 2 of brush 4 make 8. A change of either field starts a new run.
    const Bytes section = Words({8, 3, 0x40000000, 5, 3, 0x40200000, 1, 4, 0x40200000, 2});
    EXPECT_EQ(PaintConversion::EncodeStampData(stamps), section);
    EXPECT_EQ(*PaintConversion::DecodeStampData(section), stamps);
    EXPECT_EQ(PaintConversion::EncodeStampData({}), Words({0}));
    EXPECT_EQ(PaintConversion::DecodeFlatStampData(PaintConversion::EncodeFlatStampData(stamps)), stamps);

    const Bytes file =
        PaintIO::Write(checksum, {{{5, 6}, Words({91})}, {{7, 8}, Words({92, 93})}, Words({0})});
    EXPECT_TRUE(std::ranges::equal(std::span(file).first(32), checksum));
    // After the 32 bytes of checksum come the version, then the size and byte length of both
    // pictures, then the length of the stamps. That is 32 bytes more, so the first picture starts
    // at 64.
    EXPECT_EQ(Bytes(file.begin() + 32, file.end()), Words({4, 5, 6, 4, 7, 8, 8, 4, 91, 92, 93, 0}));
}

TEST(PaintCacheFile, AnyDamageMakesAMiss) {
    const ExpectedCacheFile expected{{1, 2, 3}, {4, 4}, {4, 4}};
    const DiskCacheTexData picture{{4, 4}, Bitmap(4, 4, {9, 8, 7, 6}).EncodePng()};
    const auto withStamps = [&](Bytes section) {
        return PaintIO::Write(expected.checksum, {picture, picture, std::move(section)});
    };
    const Bytes good = withStamps(Words({2, 1, 0, 2}));
    const auto flipped = [&](std::size_t offset) {
        Bytes file = good;
        // Flips the top bit of one byte. At 47, the last byte of the first picture's length, that
        // is the sign; at 52 it spoils the second picture's height.
        file[offset] ^= 0x80;
        return file;
    };
    const DiskCacheTexData liar{{4, 4}, Bitmap(2, 2).EncodePng()};

    LogCapture log;
    EXPECT_EQ(PaintConversion::DecodeFile(good, expected).value().fw.At(3, 3), (Color32{9, 8, 7, 6}));
    EXPECT_TRUE(PaintConversion::DecodeFile(withStamps({}), expected).value().stamps->empty());

    // The last case agrees with itself, as its one run is as long as the stated count, so it takes
    // a limit on the count to reject it.
    const std::pair<const char*, Bytes> cases[] = {
        {"another stream", flipped(31)},
        {"another version", flipped(32)},
        {"another size", flipped(52)},
        {"a negative length", flipped(47)},
        {"damaged pixels", flipped(64 + picture.encodedPng.size() - 20)},
        {"a PNG of another size than stated", PaintIO::Write(expected.checksum, {picture, liar, {}})},
        {"runs that fall short", withStamps(Words({3, 1, 0, 2}))},
        {"runs that overshoot", withStamps(Words({1, 1, 0, 0xFFFFFFFF}))},
        {"half a run", withStamps(Words({1, 1, 0}))},
        {"more stamps than memory", withStamps(Words({0x7FFFFFFF, 1, 0, 0x7FFFFFFF}))},
    };
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(PaintConversion::DecodeFile(file, expected)) << name;

    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(PaintConversion::DecodeFile(std::span(good).first(length), expected)) << length;
}

TEST(PaintCacheFile, AMaterialWithoutTheTextureFailsItsEncodingAtOnce) {
    const UnpaintablePaintMaterial bare(nullptr);
    CommandBuffer commands;
    const auto encoded =
        PaintConversion::EncodeToBytesAsync(bare, TextureIdConsts::TextureIdPaintOutputRGBA, commands);

    ASSERT_TRUE(encoded->IsDone()) << "a load waiting for it would hang";
    EXPECT_EQ(encoded->ResultCode(), ServiceResultCode::Failure);
    EXPECT_TRUE(commands.IsEmpty());
}

TEST(PaintingPriorityQueue, OnlyReprioritizingChangesTheOrder) {
    PaintingPriorityQueue<char> queue;
    for (const char key : {'a', 'b', 'c'})
        queue.Enqueue(key, nullptr, nullptr, nullptr);

    EXPECT_TRUE(queue.Reprioritize('c', 100));
    EXPECT_FALSE(queue.Reprioritize('a', -10));
    // Goes to the back, behind 'a', which had just been given -10. Then 'b' at 100 passes 'c' at
    // 100, which gives b, c, a, d.
    queue.Enqueue('d', nullptr, nullptr, nullptr);
    EXPECT_TRUE(queue.Reprioritize('b', 100)) << "among equals the latest goes first";

    std::string order;
    for (; queue.Count() > 0; queue.Dequeue())
        order += queue.Peek().key;
    EXPECT_EQ(order, "bcad");
}

} // namespace
} // namespace Marovane::Painting
