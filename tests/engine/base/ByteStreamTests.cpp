/*
 * Pins the stored form of values byte by byte, reads them back in the order of writing, and checks
 * that a length or count is refused when the bytes after it cannot hold it.
 */
#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/FileSystem.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ByteStreams, ValuesHaveTheirStoredFormAndReadBack) {
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.Write<std::int32_t>(-2);
    writer.Write<float>(1.0f);
    writer.Write<char16_t>(u'é');
    writer.Write<char16_t>(u'€');
    writer.WriteString(std::string(300, 'x'));

    // Numbers are little-endian and characters are UTF-8. The string's length goes in groups of
    // seven bits, lowest first, with the top bit set while more follow: 300 is 2 * 128 + 44, so
    // 0xAC (44 + 128), then 0x02.
    const Bytes start = {0xFE, 0xFF, 0xFF, 0xFF, 0,    0,    0x80, 0x3F,
                         0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xAC, 0x02, 'x'};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + std::ssize(start)), start);

    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<std::int32_t>(), -2);
    EXPECT_EQ(reader.Read<float>(), 1.0f);
    EXPECT_EQ(reader.Read<char16_t>(), u'é');
    EXPECT_EQ(reader.Read<char16_t>(), u'€');
    EXPECT_EQ(reader.ReadString(), std::string(300, 'x'));
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(ByteStreams, LengthsThatTheBytesCannotHoldAreRefused) {
    EXPECT_THROW(ByteReader(Bytes{1, 2, 3}).Read<std::int32_t>(), MalformedData);
    EXPECT_THROW(ByteReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'}).ReadString(), MalformedData);
    // Each of these bytes says that another follows, so the length has no end.
    EXPECT_THROW(ByteReader(Bytes(12, 0x80)).ReadString(), MalformedData);
    EXPECT_THROW(ByteReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0}).ReadCount(), MalformedData);
    // Two items of at least 2 bytes need 4, and 3 are left.
    EXPECT_THROW(ByteReader(Bytes{2, 0, 0, 0, 1, 2, 3}).ReadCount(2), MalformedData);
    EXPECT_EQ(ByteReader(Bytes{2, 0, 0, 0, 1, 2, 3, 4}).ReadCount(2), 2u);
}

} // namespace
} // namespace Engine
