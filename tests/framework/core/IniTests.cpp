/*
 * Checks Ini from text to object and back: what ToText keeps of the text it was read from, which
 * lines are reported, and what a file holds after Save. Warnings and errors go to the fixture's
 * log, from which the tests take them.
 */
#include "engine/base/Text.h"
#include "framework/core/io/Ini.h"
#include "support/EngineTest.h"
#include "support/FaultLoop.h"

namespace Tolvex {

using testing::ElementsAre;
using testing::StartsWith;
using IniTest = EngineTest;

TEST_F(IniTest, RewritesWhatItRead) {
    const struct {
        const char* name;
        const char* text;
        const char* saved;
    } cases[] = {
        {"comments stay and blank lines go", "a=1\r\n\r\n ; why\r\nb=2", "a=1\n; why\nb=2\n"},
        {"nothing is trimmed around the equals sign", " a = b=c ; d ", "a = b=c ; d\n"},
        {"a later line wins under the first spelling", "Key=1\nb=2\nKEY=3", "Key=3\nb=2\n"},
        {"a repeated header starts afresh", "[a]\nx=1\n[b]\n[A]\ny=2", "[a]\ny=2\n[b]\n"},
        {"an empty header replaces the unnamed section", "x=1\n[a]\n[]\ny=2", "y=2\n[a]\n"},
        {"empty values are not written", "a=\nb=2", "b=2\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ini::FromText(c.text).ToText(), c.saved) << c.name;

    // None of the odd but well-formed texts above may cause a warning.
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre());
}

TEST_F(IniTest, NamesEachMalformedLineAndReadsTheRest) {
    const Ini ini = Ini::FromText(";note\n\n[open\n=1\nsize=1,024.5\nflag=yes", "Test.ini");

    EXPECT_THAT(log.Take(LogLevel::Warning),
                ElementsAre(StartsWith("Test.ini:3:"), StartsWith("Test.ini:4:")));
    // A malformed line is reported and still kept as a key, and a comment gets a numbered key of
    // its own.
    EXPECT_THAT(ini.GetKeys(""), ElementsAre(";0", "[open", "", "size", "flag"));
    EXPECT_EQ(ini.GetFloatValue("SIZE"), 1024.5f);
    EXPECT_THROW(ini.GetBooleanValue("flag"), std::invalid_argument);
    EXPECT_THROW(ini.GetFloatValue("missing"), std::invalid_argument);
}

TEST_F(IniTest, WrittenValuesComeBackInTheirOwnSections) {
    const Path file = userFolder.path / "New.ini";
    Ini ini(file, false);
    EXPECT_FALSE(Files().Exists(file));

    ini.WriteValue("k", "extra", "v");
    ini.WriteValue("top", "1");
    // The object that wrote the value does not find it here; the one read from the saved file
    // below does, whatever the case of the letters.
    EXPECT_FALSE(ini.HasValue("extra", "K"));
    ini.Save();

    const Ini again(file, false);
    EXPECT_TRUE(again.HasValue("EXTRA", "K"));
    EXPECT_TRUE(again.HasValue("top"));
}

TEST_F(IniTest, AFailedSaveIsReportedAndLeavesOneWholeFile) {
    const int faults = Marovane::ForEachFault([](Marovane::FaultCase& fault) {
        ASSERT_FALSE(Files().WriteAtomically("/Options.ini", AsBytes("volume=1\n")));
        Ini ini("/Options.ini", false);
        ini.WriteValue("volume", "0.25");

        // Armed only after the old file is in place, so that the fault can strike nothing but the
        // save.
        fault.Arm();
        const bool saved = Log::Guard([&] { ini.Save(); });
        fault.Restart();

        const std::string text = *Files().ReadText("/Options.ini");
        // The old text is allowed only if the save reported failure; the new text is allowed
        // either way.
        EXPECT_TRUE(text == "volume=0.25\n" || (!saved && text == "volume=1\n")) << text;
    });

    // Without this, a loop that met no fault at all would pass unnoticed.
    EXPECT_GT(faults, 0);
    log.Take(LogLevel::Error, "Cannot write /Options.ini");
}

} // namespace Tolvex
