/*
 * Pins the text and byte helpers to exact results: formatting, decoding, wildcard matching,
 * reading order, checksums and encryption. The tests share no state and run over literals or small
 * tables. Accented input recurs because widths, wildcards and order go by character and not by
 * byte.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

using namespace std::string_view_literals;

TEST(Format, FillsPlacesInEveryStyle) {
    // Width counts characters, so the two-byte é gets three spaces in {0,4}, and a negative width
    // pads on the right. Halves round away from zero (0.25 gives 0.3), and a value that rounds to
    // zero loses its minus sign.
    const struct {
        const char* pattern;
        FormatArgument argument;
        const char* expected;
    } cases[] = {
        {"{{{0}}}", true, "{True}"},       {"{0}", 0.1f, "0.1"},          {"{0,4}|{0,-3}|", "é", "   é|é  |"},
        {"{0:F1}", 0.25, "0.3"},           {"{0:F2}", -0.001, "0.00"},    {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:P0}", 0.5f, "50%"},           {"{0:D3}", 7, "007"},          {"{0:X4}", 255, "00FF"},
        {"{0:##00.00}", 3.14159, "03.14"}, {"{0:#,##0}", 999.5, "1,000"}, {"{0:0.##} €", 2.5, "2.5 €"},
        {"{0:F2}", "text", "text"},        {"spare", 1, "spare"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.pattern, c.argument), c.expected) << c.pattern;

    for (const char* broken : {"{1}", "{0", "}", "{}", "{-1}", "{0,99999999}", "{0:Q}", "{0:D2}"})
        EXPECT_THROW(Format(broken, 1.5), FormatError) << broken;
}

TEST(Text, FilesAreDecodedByTheirByteOrderMark) {
    // The sv suffix keeps the zero bytes, at which a plain literal would end. The UTF-32 mark FF
    // FE 00 00 begins with the UTF-16 mark FF FE, so the longer one has to be ruled out first.
    const std::string_view encodings[] = {
        "A\xF0\x9F\x8E\xA8"sv,
        "\xEF\xBB\xBF\x41\xF0\x9F\x8E\xA8"sv,
        "\xFF\xFE\x41\0\x3C\xD8\xA8\xDF"sv,
        "\xFE\xFF\0\x41\xD8\x3C\xDF\xA8"sv,
        "\xFF\xFE\0\0\x41\0\0\0\xA8\xF3\x01\0"sv,
        "\0\0\xFE\xFF\0\0\0\x41\0\x01\xF3\xA8"sv,
    };
    for (const std::string_view bytes : encodings)
        EXPECT_EQ(DecodeText(AsBytes(bytes)), "A\U0001F3A8");

    EXPECT_EQ(DecodeText(AsBytes("a\xC3")), "a\uFFFD");
    EXPECT_EQ(DecodeText(AsBytes("\xFF\xFE\x3C\xD8"sv)), "\uFFFD");
}

TEST(Text, PatternsMatchWholeNames) {
    EXPECT_TRUE(MatchesPattern("fr-fr.csv", "*.csv"));
    // A ? takes one character, here the two bytes of é, and does not match nothing.
    EXPECT_TRUE(MatchesPattern("save_é.dat", "save_?.*"));
    EXPECT_FALSE(MatchesPattern("fr.csv.tmp", "*.csv"));
    EXPECT_FALSE(MatchesPattern("save_.dat", "save_?.dat"));
}

TEST(Text, ListsAreInTheOrderThatReadersExpect) {
    // Each row is in order, which comparing their bytes, or their lower case, would not give.
    const std::vector<std::vector<std::string>> lists = {
        {"au revoir", "Dire", "Écrire", "être", "Faire", "zut"},
        {"Apfel", "Öl", "Straße", "Strasse!", "Über", "Zoll"},
        {"cote", "coté", "côte", "côté"},
        {"Ida", "İzmir", "ılık", "Jale"},
        {"Aeon", "Æther", "Afar", "Łódź", "Lund", "Ørsted", "Oslo", "toy", "tøy", "tray"},
        {"dusk", "dýr", "ðú", "eik"},
        {"[Q] What now?", "ﬁnd", "Fine", "good", "Goodbye"},
        {"", "a", "a\u0301b", "a\xC3", "b"},
    };
    for (const auto& list : lists) {
        auto shuffled = list;
        // Reversed first, so that a comparison which finds two neighbours equal can leave them the
        // wrong way round.
        std::ranges::reverse(shuffled);
        std::ranges::sort(shuffled, ComesBeforeInReading);
        EXPECT_EQ(shuffled, list);

        for (const std::string& word : list)
            EXPECT_FALSE(ComesBeforeInReading(word, word)) << word;
    }
}

TEST(Crypto, MatchesThePublishedCheckValuesAndRefusesDamage) {
    // The second argument carries the sum so far: 12345, then nothing, then 6789 must give the sum
    // of 123456789.
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32({}, Crc32(AsBytes("12345")))), 0xCBF43926u);
    EXPECT_EQ(Sha256(AsBytes("abc")).front(), 0xBA);

    Bytes cipher = EncryptAes(Bytes(16), {}, {});
    // Input that already fills a 16-byte block still gains a whole block of padding, hence 32; the
    // 31 bytes left further down are not whole blocks and are refused.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher[0], 0x66);
    EXPECT_EQ(DecryptAes(cipher, {}, {}), Bytes(16));
    cipher.pop_back();
    EXPECT_FALSE(DecryptAes(cipher, {}, {}));
}

} // namespace
} // namespace Engine
