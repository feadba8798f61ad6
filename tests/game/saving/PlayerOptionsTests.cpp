/*
 * Checks the way of the player's options from the shipped defaults and the options file, through
 * the collection of values, to the engine, and back to the file when the player keeps a change. A
 * test writes the file, starts the services and looks at a fake audio bus to see what was applied.
 * Setting an option changes its value alone; Apply writes the file and runs the appliers, and
 * Revert goes back to the last kept values. Fake file systems make reads and writes fail, to show
 * what the player is told and that the file is not harmed.
 */
#include "engine/base/Text.h"
#include "engine/graphics/Quality.h"
#include "engine/os/Display.h"
#include "engine/os/Preferences.h"
#include "framework/services/settings/Settings.h"
#include "game/core/lod/LODSelector.h"
#include "game/saving/options/ApplyActions.h"
#include "game/saving/options/PlayerOptions.h"
#include "game/saving/options/SettingsLoaders.h"
#include "game/saving/options/SettingsModule.h"
#include "support/FaultLoop.h"
#include "support/RefusingFileSystem.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Marovane::Saving {
namespace {

using enum ServiceResultCode;
using testing::HasSubstr;

const Path optionsFile = "/Options.ini";

// Stands in for an audio bus and keeps the last volume it was given, so that tests can see what
// was really applied and not just what is stored.
struct RememberingBus final : BusAudioSettings {
    bool SetSettingVolume(float value) const override {
        volume = value;
        return true;
    }

    bool GetSettingVolume(float& value) const override {
        value = volume;
        return true;
    }

    // Mutable because the setter of the interface is const. It begins at -1, a volume that no test
    // expects, so an applier that did not run shows up.
    mutable float volume = -1.0f;
};

class Options : public ServicesFixture {
protected:
    // Sets up one applier, which carries MusicVolume to the bus, and shipped defaults of 1 and
    // 0.7. The tests count on these two whenever the file lacks an option or cannot be read.
    Options() {
        const auto music = std::make_shared<BusVolumeApplyAction>();
        music->key = "MusicVolume";
        music->bus = bus;

        module.playerSavedPath.subPath = optionsFile;
        module.factoryDefaultOptions =
            std::make_shared<TextAsset>("; Shipped\nMasterVolume=1\nMusicVolume=0.7\n");
        module.settingsApplyActions = {music};
    }

    /// What a start of the game does.
    void Start() {
        Build(module);
        SettingsPostprocessActions().Postprocess(Monitor());
    }

    // The file has to be in place first, since the start is what reads it.
    void StartWithFile(std::string_view text) {
        ASSERT_FALSE(Files().WriteAtomically(optionsFile, AsBytes(text)));
        Start();
    }

    FaultyFileSystem files;
    ScopedFileSystem filesScope{files};
    std::shared_ptr<RememberingBus> bus = std::make_shared<RememberingBus>();
    SettingsModule module;
};

TEST_F(Options, TextIsParsedByTheOptionsTypeAndNonsenseIsZero) {
    PlayerOptionsCollection options;
    // Spaces, a plus sign and an exponent are accepted. A decimal comma or a trailing letter
    // spoils the whole text, which then gives 0, and not 0.5 or the fallback of 9.
    for (const auto& [text, value] :
         {std::pair{" +0.5 ", 0.5f}, {"5e-1", 0.5f}, {"0,5", 0.0f}, {"0.5x", 0.0f}}) {
        options.SetValue("MasterVolume", text);
        EXPECT_EQ(options.GetValue("MasterVolume", 9.0f), value) << text;
    }
    EXPECT_EQ(options.GetValue("MasterVolume", 9), 9) << "a float is not read as an int";

    // No type is known for this key, so the text is read as whatever is asked for: "1" is the int
    // 1, but as a bool it gives false. Keys are case-sensitive.
    options.SetValue("Extra", "1");
    EXPECT_EQ(options.TryGetValue<int>("Extra"), 1);
    EXPECT_EQ(options.TryGetValue<bool>("Extra"), false);
    EXPECT_EQ(options.TryGetValue<int>("extra"), std::nullopt);

    options.SetValue("SSAO", 3);
    EXPECT_TRUE(options.GetValue("SSAO", true)) << "a typed write changes the type";
}

TEST_F(Options, ConfirmingWritesEveryOptionAndKeepsWhatThePlayerWrote) {
    // Pairs an option with the name of a preference. SSAO arrives there as the int 1, while Extra,
    // which is not one of the game's own options, is not copied.
    module.mirroredToPrefs = {{"SSAO", "ambient"}, {"Extra", "extra"}};
    StartWithFile("; Mine\nSFXVolume=0.25\nExtra=1\n[notes]\nkeep=this\n");
    // The file does not mention the music, so the shipped default reaches the bus.
    EXPECT_EQ(bus->volume, 0.7f);

    PlayerOptions::SSAO().Set(true);
    PlayerOptions::MusicVolume().Set(0.1f);
    ASSERT_EQ(SettingsConfigurer::Apply().ResultCode(), Success);
    EXPECT_EQ(bus->volume, 0.1f);
    EXPECT_EQ(Preferences::GetInt("ambient", 0), 1);
    EXPECT_FALSE(Preferences::Has("extra"));

    const std::string written = *files.ReadText(optionsFile);
    // Options that the file lacked are added after the player's last line and before the first
    // section, where they would otherwise belong to [notes].
    EXPECT_THAT(written, testing::StartsWith("; Mine\nSFXVolume=0.25\nExtra=1\nQualityLevel="));
    EXPECT_THAT(written,
                testing::EndsWith("\nSSAO=True\nTiltShift=False\nMuteEverything=False\nUseWintab=False\n"
                                  "MasterVolume=1\nMusicVolume=0.1\nScreenShake=False\nTypeSpeed=0\n"
                                  "[notes]\nkeep=this\n"));
}

TEST_F(Options, LeavingUndoesAPreviewWithoutReadingAFile) {
    StartWithFile("MusicVolume=0.4\n");
    // Every file operation would fail from now on, and the check at the end shows that none was
    // even tried.
    files.FailOperation(1, Fault::FromThenOn);

    // Both go back to the 0.4 that the file held at the start. Despite its name, RevertToDefault
    // does not give the shipped 0.7.
    for (const auto leave : {SettingsConfigurer::Revert, SettingsConfigurer::RevertToDefault}) {
        PlayerOptions::MusicVolume().Set(0.9f);
        // Applies the value without keeping it, as a preview does.
        SettingsConfigurer::RunAppliers({module.settingsApplyActions[0]});
        EXPECT_EQ(bus->volume, 0.9f);

        EXPECT_EQ(leave().ResultCode(), Success);
        EXPECT_EQ(bus->volume, 0.4f);
    }
    EXPECT_FALSE(files.HasFaulted());
}

TEST_F(Options, AFailedWriteSaysSoAndLeavesOneWholeFile) {
    const int faults = ForEachFault([&](FaultCase& fault) {
        StartWithFile("MusicVolume=0.4\n");
        PlayerOptions::MusicVolume().Set(0.9f);

        // Armed after the start, so the faults fall on the keep alone.
        fault.Arm();
        const ServiceResultCode code = SettingsConfigurer::Apply().ResultCode();
        fault.Restart();
        // The appliers run after the file is written, so a failed keep must not be heard.
        EXPECT_EQ(bus->volume, code == Success ? 0.9f : 0.4f);

        // Leaving the settings after a failed keep goes back to what the file holds.
        ASSERT_EQ(SettingsConfigurer::Revert().ResultCode(), Success);
        EXPECT_EQ(PlayerOptions::MusicVolume().Value(), code == Success ? 0.9f : 0.4f);

        Start();
        // The file may hold 0.9 even though the keep reported a failure, but 0.4 is allowed only
        // after a failure.
        EXPECT_TRUE(bus->volume == 0.9f || (bus->volume == 0.4f && code != Success));
        // Takes this round's lines out of the log, so that they do not pile up over the rounds.
        log.Take(LogLevel::Error);
        log.Take(LogLevel::Warning);
    });
    RecordProperty("faults", faults);
}

// Each way in which a keep can fail is told apart, for the settings to say what happened, and costs nothing: the
// file is left as it was, and the change is neither applied nor remembered as kept.
TEST_F(Options, AFailedKeepSaysWhyAndLeavesTheFileAsItWas) {
    using enum RefusingFileSystem::Refusal;
    // The refused step counts as well as the error: permission_denied gives InvalidState when the
    // old file cannot be read, but AccessDenied when the new one cannot be made.
    const struct {
        const char* what;
        RefusingFileSystem::Refusal refusal;
        std::errc error;
        ServiceResultCode code;
    } cases[] = {
        {"a file that cannot be read is not written over", Reading, std::errc::permission_denied,
         InvalidState},
        {"a folder closed to the game", Making, std::errc::permission_denied, AccessDenied},
        {"a disk that takes no writes", Making, std::errc::read_only_file_system, AccessDenied},
        {"a full disk", Making, std::errc::no_space_on_device, DiskFull},
        {"a file that may not be replaced", Replacing, std::errc::operation_not_permitted, Blocked},
        {"one that stands in the way of its name", Replacing, std::errc::is_a_directory, Blocked},
        {"a disk that fails", Making, std::errc::io_error, IOFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithFile("MusicVolume=0.4\n");
        PlayerOptions::MusicVolume().Set(0.9f);
        {
            // Wraps the fixture's file system for the length of this block, so the checks below
            // read the real content without refusals.
            RefusingFileSystem refusing(files, c.refusal, c.error);
            ScopedFileSystem scope(refusing);
            EXPECT_EQ(SettingsConfigurer::Apply().ResultCode(), c.code);
        }
        // One line and no more, with the system's own words for the error.
        EXPECT_THAT(log.Take(LogLevel::Error),
                    testing::ElementsAre(HasSubstr(std::make_error_code(c.error).message())));
        EXPECT_EQ(bus->volume, 0.4f);
        EXPECT_EQ(*files.ReadText(optionsFile), "MusicVolume=0.4\n");
        EXPECT_THAT(*files.Entries("/"), testing::Not(testing::Contains(testing::EndsWith(".tmp"))))
            << "no new file was left beside it";

        ASSERT_EQ(SettingsConfigurer::Revert().ResultCode(), Success);
        EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.4f);
    }
}

TEST_F(Options, DamagedFilesCostOnlyWhatIsDamaged) {
    using namespace std::string_view_literals;
    // A second settings file whose one value is no bool, to show that it is complained about
    // without stopping the start.
    ASSERT_FALSE(files.WriteAll("/DebugSettings.ini", AsBytes("ShowStats=perhaps\n")));
    module.auxillaryLoadPaths.emplace_back().subPath = "/DebugSettings.ini";

    // The text begins with a null byte, so it needs the sv literal: as a plain string it would end
    // before its first character.
    StartWithFile("\0\xFF\xFE=\n=\n]\nMasterVolume=loud\nSFXVolume=0.25\n[\0"sv);
    EXPECT_EQ(bus->volume, 0.7f);
    // An unreadable value becomes 0 and does not fall back to the shipped 1, while the good line
    // after it is still read.
    EXPECT_EQ(PlayerOptions::MasterVolume().Value(), 0.0f);
    EXPECT_EQ(PlayerOptions::SFXVolume().Value(), 0.25f);
    const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("perhaps")));
    EXPECT_THAT(warnings,
                testing::Contains(HasSubstr("MasterVolume cannot be read from 'loud', so it is taken as 0")));
    EXPECT_THAT(warnings, testing::Not(testing::Contains(HasSubstr("SFXVolume"))));
}

TEST_F(Options, AFileThatCannotBeReadLeavesTheDefaultsInPlayAndItselfAsItWas) {
    ASSERT_FALSE(files.WriteAll("/DebugSettings.ini", AsBytes("ShowStats=true\n")));
    module.auxillaryLoadPaths.emplace_back().subPath = "/DebugSettings.ini";

    // Each case spoils the options file in its own way and names the one error that the start must
    // log.
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* reason;
    } cases[] = {
        {"a folder in its place", [&] { ASSERT_FALSE(files.CreateFolder(optionsFile)); },
         "Cannot read /Options.ini: Is a directory"},
        {"a read that fails",
         [&] {
             ASSERT_FALSE(files.WriteAll(optionsFile, AsBytes("MusicVolume=0.4\n")));
             // Counting begins here, so this hits the first operation of the start, the read of
             // the options file. As it fails once, the debug settings can still be read.
             files.FailOperation(1, Fault::Once);
         },
         "Cannot read /Options.ini: Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the folder that the case before has left, which would stop the file from
        // being written.
        ASSERT_FALSE(files.RemoveAll(optionsFile));
        // The setting outlives a start, so without this the second case could pass on what the
        // first had loaded.
        Settings::ShowStats = false;
        c.spoil();

        Start();
        EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(HasSubstr(c.reason)));
        EXPECT_TRUE(OptionsFileReading::IsToBeTold()) << "the title tells the player";
        EXPECT_EQ(PlayerOptions::MasterVolume().Value(), 1.0f);
        EXPECT_EQ(bus->volume, 0.7f) << "the packaged defaults are applied";
        EXPECT_TRUE(Settings::ShowStats) << "the loaders after the options file run";

        // Leaving the settings goes back to the defaults without reading the file again.
        PlayerOptions::MusicVolume().Set(0.2f);
        EXPECT_EQ(SettingsConfigurer::Revert().ResultCode(), Success);
        EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.7f);
        EXPECT_TRUE(log.Take(LogLevel::Error).empty());
    }
    EXPECT_EQ(*files.ReadText(optionsFile), "MusicVolume=0.4\n") << "nothing was written over it";
}

TEST_F(Options, AFileUnreadAtTheStartIsToldOfAndLaterTakesOnlyWhatThePlayerChanges) {
    ASSERT_FALSE(files.WriteAll(optionsFile, AsBytes("; Mine\nMusicVolume=0.4\nSFXVolume=0.25\n")));
    // Spoils the one read at the start, after which the file is readable again.
    files.FailOperation(1, Fault::Once);
    Start();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(HasSubstr("Cannot read /Options.ini")));
    EXPECT_TRUE(OptionsFileReading::IsToBeTold());
    EXPECT_EQ(bus->volume, 0.7f);

    // The file reads again by the time the player keeps a change, and a second one that goes back to the default.
    PlayerOptions::MasterVolume().Set(0.5f);
    ASSERT_EQ(SettingsConfigurer::Apply().ResultCode(), Success);
    // The music stays at 0.4 although the game is playing at 0.7, because the player has not
    // touched it. Writing all options here would replace their values with defaults.
    EXPECT_EQ(*files.ReadText(optionsFile), "; Mine\nMusicVolume=0.4\nSFXVolume=0.25\nMasterVolume=0.5\n");
    // Equal to the default, yet it must be written, or the 0.5 in the file would return at the
    // next start.
    PlayerOptions::MasterVolume().Set(1.0f);
    PlayerOptions::MusicVolume().Set(0.3f);
    ASSERT_EQ(SettingsConfigurer::Apply().ResultCode(), Success);
    EXPECT_EQ(*files.ReadText(optionsFile), "; Mine\nMusicVolume=0.3\nSFXVolume=0.25\nMasterVolume=1\n");

    // Read at the next start, it is whole again, and all of it is written from then on.
    Start();
    EXPECT_FALSE(OptionsFileReading::IsToBeTold());
    EXPECT_EQ(PlayerOptions::SFXVolume().Value(), 0.25f);
    EXPECT_EQ(bus->volume, 0.3f);
    ASSERT_EQ(SettingsConfigurer::Apply().ResultCode(), Success);
    EXPECT_THAT(*files.ReadText(optionsFile), HasSubstr("\nQualityLevel="));
}

TEST_F(Options, EachValueOfThePlayersIsCopiedAndAnUnreadableOneNamedOnce) {
    // The first line repeats an unreadable value inside a comment, and the last has no value at
    // all. Neither may cause a warning.
    ASSERT_FALSE(files.WriteAll(optionsFile, AsBytes("; SSAO=maybe\nSSAO=maybe\nQualityLevel=2.5\n"
                                                     "MusicVolume=0.5\nExtra=anything\nTypeSpeed=\n")));
    PlayerOptionsCollection options;
    // Uses the loader directly, without a start, so the collection holds what this file gave it.
    ASSERT_TRUE(FileSettingsLoader(optionsFile).Load(options).IsValid());
    const std::vector<std::string> warnings = log.Take(LogLevel::Warning);

    const struct {
        const char* key;
        const char* text;
        const char*
            warning; ///< Null where the text reads, or reads as whatever an option without a type asks.
    } cases[] = {
        {"SSAO", "maybe", "/Options.ini: SSAO cannot be read from 'maybe', so it is taken as False"},
        {"QualityLevel", "2.5", "/Options.ini: QualityLevel cannot be read from '2.5', so it is taken as 0"},
        {"MusicVolume", "0.5", nullptr},
        {"Extra", "anything", nullptr},
        {"TypeSpeed", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto entry =
            std::ranges::find(options.EnumerateValues(), std::string_view(c.key), &OptionEntry::key);
        ASSERT_NE(entry, options.EnumerateValues().end());
        // The text is copied as the player wrote it, even where it cannot be read as the option's
        // type.
        EXPECT_EQ(entry->value, c.text);
        if (c.warning)
            EXPECT_EQ(std::ranges::count(warnings, c.warning), 1);
    }
    EXPECT_EQ(warnings.size(), 2) << "a comment, a readable value and an empty one are not named";
}

TEST_F(Options, WildValuesAreTamedOnTheirWayToTheEngine) {
    const auto quality = std::make_shared<QualitySettingsApplyAction>();
    quality->key = "QualityLevel";
    // One entry for each quality level from the lowest. 7 is cut to the last entry, which is 1,
    // and -5 to the first, which is -1.
    quality->lodLevels = {-1, 0, 1};
    const auto screen = std::make_shared<ResolutionApplyAction>();
    screen->widthKey = "ResolutionWidth";
    screen->heightKey = "ResolutionHeight";
    screen->fullScreenModeKey = "ScreenMode";
    screen->refreshRateKey = "RefreshRate";
    // Added after the music action, which still has to run.
    module.settingsApplyActions.insert(module.settingsApplyActions.end(), {quality, screen});
    Build(LODModule());

    StartWithFile("MusicVolume=1e9\nQualityLevel=7\nScreenMode=9\nResolutionWidth=800\nResolutionHeight="
                  "600\nRefreshRate=75\n");
    // A volume above 1 is cut to 1.
    EXPECT_EQ(bus->volume, 1.0f);
    EXPECT_EQ(Quality::Level(), Quality::levelCount - 1);
    EXPECT_EQ(LODSelector::Level(), 1);
    // The unknown screen mode 9 ends as a window, and the rate of 75 from the file is not passed
    // on.
    EXPECT_EQ(log.Take(LogLevel::Info, "SetResolution: 800 x 600 @ 0Hz Windowed"), 1);
    EXPECT_EQ(PlayerOptions::QualityLevel().Value(), 7) << "the stored text stays";

    // NaN fails every comparison, so a plain clamp would let it through; it has to end as silence.
    // A width of 0 must not reach the display at all.
    StartWithFile("MusicVolume=NaN\nQualityLevel=-5\nResolutionWidth=0\n");
    EXPECT_EQ(bus->volume, 0.0f);
    EXPECT_EQ(LODSelector::Level(), -1);
    EXPECT_EQ(log.Take(LogLevel::Info, "SetResolution"), 0);
}

} // namespace
} // namespace Marovane::Saving
