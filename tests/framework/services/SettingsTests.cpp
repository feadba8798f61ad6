/*
 * Loads settings from ini text, the command line and the packaged file, and writes changed player
 * options back. Settings are static, so what one load sets stays until Restart brings the defaults
 * back. Names match in any case from both sources, but bad values are treated differently: an ini
 * load throws, while the command line logs a warning and goes on.
 */
#include "engine/base/Folders.h"
#include "framework/services/settings/Settings.h"
#include "framework/services/settings/SettingsUtilities.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Services {

using namespace SettingsUtilities;
using testing::ElementsAre;
using testing::HasSubstr;
using StaticSettings = ServicesFixture;

TEST_F(StaticSettings, AFileSetsEachValueInItsOwnSectionUntilTheRunEnds) {
    LoadSettingsFromIni(Ini::FromText("paintingmaxstamps=300.9\nUseLocalPlayerOptions=false\n"
                                      "[META]\nUseLocalPlayerOptions=True\nRobberspeak=true"));

    // The fraction is cut off, 300.9 giving 300. Robberspeak stays false because its line stands
    // under [META], not in the main section.
    EXPECT_EQ(Settings::PaintingMaxStamps, 300);
    EXPECT_FALSE(Settings::Robberspeak);
    EXPECT_EQ(PlayerOptionsFile(), "Options.ini");

    Restart();
    EXPECT_EQ(Settings::PaintingMaxStamps, 256);
    EXPECT_EQ(PlayerOptionsFile(), Folders::PersistentData() / "Options.ini");
}

TEST_F(StaticSettings, ABadValueEndsTheLoadInTheOrderOfTheSettingsNotOfTheFile) {
    const Ini ini = Ini::FromText("UseTriplanar=false\nShowStats=yes\nPaintingMaxStamps=64");

    // Settings load in their own order: PaintingMaxStamps is stored, ShowStats throws on "yes",
    // and UseTriplanar is not reached although the text names it first.
    EXPECT_THROW(LoadSettingsFromIni(ini), std::invalid_argument);
    EXPECT_EQ(Settings::PaintingMaxStamps, 64);
    EXPECT_TRUE(Settings::UseTriplanar);

    EXPECT_THROW(LoadSettingsFromIni(Ini::FromText("PaintingMaxStamps=1e12")), std::invalid_argument);
}

TEST_F(StaticSettings, EachBadPairOnTheCommandLineGetsOneWarningAndTheRestLoads) {
    const std::vector<std::string> arguments = {
        "-paintingmaxstamps",
        "300.9", // Not a whole number.
        "-nosuch.x",
        "1", // No such section.
        "-ShowStatz",
        "true", // No such setting.
        "--shots",
        "here", // Somebody else's option.
        "-manageddata.Version.ignored",
        "-7", // A value may be negative.
        "-settings.showstats",
        "TRUE",         // The main section by its name.
        "-Robberspeak", // No value.
    };
    LoadSettingsFromCommandLine(arguments);

    // Unlike in a file, 300.9 is refused here and the default of 256 stays. The foreign option,
    // the surplus name part and the missing value pass without a warning.
    EXPECT_THAT(log.Take(LogLevel::Warning),
                ElementsAre(HasSubstr("'300.9'"), HasSubstr("nosuch.x"), HasSubstr("showstatz")));
    EXPECT_EQ(Settings::PaintingMaxStamps, 256);
    EXPECT_EQ(Settings::ManagedData::Version, -7);
    EXPECT_TRUE(Settings::ShowStats);
    EXPECT_FALSE(Settings::Robberspeak);
}

TEST_F(StaticSettings, ThePackagedFileNamesOnlyRealSettings) {
    const Ini packaged(Folders::Data() / IniFilename, false);
    LoadSettingsFromIni(packaged);

    // Without this, a file that yields no keys would pass, as the loop would check nothing.
    ASSERT_FALSE(packaged.GetKeys("").empty());
    for (const std::string& key : packaged.GetKeys(""))
        EXPECT_TRUE(key.starts_with(';') || std::ranges::count(Fields(), key, &SettingField::name)) << key;
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre());
}

TEST_F(StaticSettings, OnlyOptionsThatDifferFromTheirDefaultsAreSaved) {
    float volume = 1.0f;
    int speed = 2;
    bool pinned = false;
    DefinePlayerOptions({{"", "Volume", &volume}, {"", "Speed", &speed}, {"", "Pinned", &pinned, true}});
    Ini file = Ini::FromText("Speed=5\nPinned=False\nOther=kept");

    SetOption("volume", "0.25");
    // Not a number, so speed stays at its default of 2 and the old Speed=5 leaves the file. Pinned
    // is at its default too, but the true in its definition keeps its line.
    SetOption("speed", "fast");
    WriteChangedOptionsToFile(file);

    EXPECT_EQ(file.ToText(), "Pinned=False\nOther=kept\nVolume=0.25\n");
}

} // namespace Tolvex::Services
