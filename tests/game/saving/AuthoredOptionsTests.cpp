/*
 * Runs the authored options against real files: values are set, applied, and read back after a
 * restart or through the systems they control. Setting a value is only the first half, as Apply is
 * what confirms it and puts it into effect. The second test feeds in a damaged language table and
 * counts the log entries it causes.
 */
#include "engine/base/Folders.h"
#include "engine/base/Text.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/scene/assets/Assets.h"
#include "framework/services/localization/Localizer.h"
#include "game/core/RegisterTypes.h"
#include "game/saving/RegisterTypes.h"
#include "game/saving/options/ApplyActions.h"
#include "game/saving/options/PlayerOptions.h"
#include "support/ServicesFixture.h"

namespace Marovane::Saving {
namespace {

class AuthoredOptions : public ServicesFixture {
protected:
    // Serves for the first start and for the one after Restart, so it registers everything again.
    // CreateFolders returns something that is true on error, hence ASSERT_FALSE. Revert comes
    // last, once the options are built.
    void Start() {
        RegisterGraphicsTypes(Types());
        RegisterCoreTypes(Types());
        Saving::RegisterTypes(Types());
        ASSERT_FALSE(Files().CreateFolders(Folders::PersistentData()));

        Build("saving/Options");
        BuildLocalization();
        EXPECT_TRUE(SettingsConfigurer::Revert().IsValid());
    }
};

TEST_F(AuthoredOptions, AFirstStartIsAudibleAndConfirmedChoicesOutlastIt) {
    Start();
    EXPECT_EQ(PlayerOptions::MasterVolume().Value(), 1.0f);
    EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.7f);
    EXPECT_EQ(PlayerOptions::SFXVolume().Value(), 1.0f);

    // Loads the feature at each call, so no pointer is held across Restart.
    const auto occlusion = [] { return Assets::Load<AmbientOcclusionFeature>("easel/Renderers/Occlusion"); };
    EXPECT_FALSE(occlusion()->IsActive()) << "the town is shaded unasked";

    PlayerOptions::MusicVolume().Set(0.2f);
    PlayerOptions::Language().Set({"no-such"});
    PlayerOptions::SSAO().Set(true);
    ASSERT_TRUE(SettingsConfigurer::Apply().IsValid());
    EXPECT_TRUE(occlusion()->IsActive());

    Restart();
    Start();
    // Compared exactly, so storing must not round the number. The unknown language, confirmed
    // along with it, ends in en-gb rather than in an error.
    EXPECT_EQ(PlayerOptions::MusicVolume().Value(), 0.2f);
    EXPECT_EQ(Localizer::ActiveLanguage().code, "en-gb");
    EXPECT_TRUE(occlusion()->IsActive());
}

TEST_F(AuthoredOptions, AConfirmedLanguageIsReadOnceAndTellsOfEachBadRowOnce) {
    const Path table = Folders::PersistentData() / "Languages/it-it.csv";
    ASSERT_FALSE(Files().CreateFolders(table.parent_path()));
    // Written before Start builds the localization. Good rows have the translation in their sixth
    // field; the second row has only two fields.
    ASSERT_FALSE(
        Files().WriteAtomically(table, AsBytes(std::string_view("menu-play,,,,,Gioca\nshort,row\n"
                                                                "menu-credits,,,,,Riconoscimenti\n"
                                                                "menu-settings,,,,,Propriet\xE0\n"))));
    Start();

    // As the settings' Keep changes does: the authored actions, then the language once more.
    PlayerOptions::Language().Set({"it-it"});
    ASSERT_TRUE(SettingsConfigurer::Apply().IsValid());
    const auto language = std::make_shared<LanguageApplyAction>();
    language->Init(PlayerOptions::Language().Key());
    SettingsConfigurer::RunAppliers({language});

    EXPECT_EQ(Localizer::ActiveLanguage().code, "it-it");
    EXPECT_EQ(Localizer::LocalizeText("menu-play").ValueOrDefault(), "Gioca");
    // The row number counts from 0 and the line number below from 1, so row 1 is the second line.
    // A count of 1 shows that the second language action did not report the table again.
    EXPECT_EQ(log.Take(LogLevel::Error, "Load error on row: 1 'short, row'"), 1);
    // Saved in Latin-1 by an editor that was not asked for UTF-8.
    EXPECT_EQ(log.Take(LogLevel::Warning, "it-it.csv' is not UTF-8 text from line 4 on"), 1);
    // This row follows the short one, so a bad row is skipped without ending the read.
    EXPECT_EQ(Localizer::LocalizeText("menu-credits").ValueOrDefault(), "Riconoscimenti");
}

} // namespace
} // namespace Marovane::Saving
