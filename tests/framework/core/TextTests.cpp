/*
 * Pins down the small text helpers by example: parsing of typed numbers and flags, path expansion,
 * name cutting, colour codes and Stringable comparison. Parsing answers nullopt for text it
 * refuses and does not throw.
 */
#include "engine/base/Folders.h"
#include "framework/core/io/Parse.h"
#include "framework/core/io/PathUtil.h"
#include "framework/core/io/StringExtensionUtils.h"
#include "framework/core/text/ColorConversions.h"
#include "framework/core/text/Stringable.h"

namespace Tolvex {

TEST(Parse, TakesWhatPeopleTypeAndRefusesTheRest) {
    EXPECT_EQ(ParseFloat(" +1,024.5 "), 1024.5f);
    EXPECT_EQ(ParseFloat("-1e3"), -1000.0f);
    // A comma may not lead or follow the decimal point, and 1e99 is too large for a float.
    for (const char* text : {"", "12a", ",5", "1.0,5", "+-1", "1e99", "nan"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;

    EXPECT_EQ(ParseInt(" -300"), -300);
    // A fraction is refused, not rounded, and 2147483648 is one more than a 32-bit int holds.
    for (const char* text : {"300.9", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;

    EXPECT_EQ(ParseBool(" tRuE "), true);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
}

TEST(PathUtil, ExpandsKnownTokensAndRootsThePath) {
    // Token names are case-sensitive, and the percent sign that closes an unknown token does not
    // open the next. An empty pair differs: in "%%appId%" the second sign does open a token. Only
    // a relative path is rooted and has its ".." resolved.
    const std::pair<const char*, Path> cases[] = {
        {"%persistentData%/Saves", Folders::PersistentData() / "Saves"},
        {"/%company%/%appId%", "/Tolvex/Marovane"},
        {"/%AppId%appId%", "/%AppId%appId%"},
        {"/100%%appId%", "/100%Marovane"},
        {"/kept/../as/written", "/kept/../as/written"},
        {"a/../b", std::filesystem::current_path() / "b"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(PathUtil::GetAbsolutePath(path), expected.string());
}

TEST(StringExtensionUtils, CutsNamesAtEitherSeparator) {
    using namespace StringExtensionUtils;

    EXPECT_EQ(GetFileOrFolderName("dir\\file.txt"), "file.txt");
    EXPECT_EQ(GetFileOrFolderName("a/b/"), "b/");
    EXPECT_EQ(GetFileOrFolderName("a//"), "");
    // Cuts at the last dot of the whole text, even one in a folder's name; the full variant looks
    // for the first dot after the last separator.
    EXPECT_EQ(RemoveOuterExtension("dir.old/file"), "dir");
    EXPECT_EQ(RemoveFullExtension("dir.old/file.tar.gz"), "dir.old/file");
    EXPECT_EQ(RemoveFullExtension(".hidden"), "");
}

TEST(ColorConversions, TruncatesEachChannel) {
    // 0.5 * 255 is 127.5, which is cut to 127, or 7f; alpha is left out.
    EXPECT_EQ(ColorConversions::ToHex({1.0f, 0.5f, 0.0f, 0.2f}), "ff7f00");
}

TEST(Stringable, ComparesAndHashesByTheTextItHolds) {
    const Stringable apples = ConstString("apples");

    EXPECT_EQ(apples, Stringable(ConstString("apples")));
    // A copy keeps the hash, but a second constant with the same text gets another, so equal
    // Stringables may differ in hash.
    EXPECT_EQ(apples.Hash(), Stringable(apples).Hash());
    EXPECT_NE(apples.Hash(), ConstString("apples").Hash()) << "a line that is said twice is a change";
    EXPECT_NE(apples, Stringable());
    EXPECT_NE(NullString::Constant(), EmptyString::Constant());
    EXPECT_FALSE(NullString::Constant().HasText());
}

} // namespace Tolvex
