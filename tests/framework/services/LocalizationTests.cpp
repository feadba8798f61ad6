/*
 * Tests the localization service from its tables to the strings that callers see. Most of the
 * tests load a small module with packaged languages, some after dropping extra tables into the
 * external folder, and then switch languages through Localizer and compare values, result codes
 * and log lines. Sign stands for a component that wants to hear of a switch. The last two tests
 * turn to the shipped tables and compare them with the generated language and with the ids used in
 * the data files.
 */
#include "engine/base/Folders.h"
#include "engine/base/Text.h"
#include "engine/ui/RegisterTypes.h"
#include "framework/core/io/CsvReader.h"
#include "framework/services/localization/Localizer.h"
#include "framework/services/localization/RobberizedLocalizationProvider.h"
#include "framework/services/settings/Settings.h"
#include "support/AllocationCounter.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Services {
namespace {

using enum ServiceResultCode;
using testing::ElementsAre;
using testing::HasSubstr;

// NoData is the default language but has no entry under languageData, Cat is listed only as
// hidden, and the English table holds play twice. The tests below rest on these three oddities.
constexpr const char* languages = R"(
!LocalizationEntry {assetName: English, code: en-gb}
---
!LocalizationEntry {assetName: German, code: de-de}
---
!LocalizationEntry {assetName: Cat, code: cat}
---
!LocalizationEntry {assetName: NoData, code: none}
---
!DefaultLocalizationModule
assetName: Module
defaultLanguage: NoData
languages: [NoData, English, German]
hiddenLanguages: [Cat]
supportExternalFiles: true
externalFolder: "%persistentData%/Languages"
languageData:
  - {entry: English, assetRef: EnglishTexts}
  - {entry: German, assetRef: GermanTexts}
  - {entry: Cat, assetRef: CatTexts}
---
!LocalizationEntryData
assetName: EnglishTexts
language: English
file: !TextAsset "play,Play\ncount,\"{0} of {1:F1}\"\nplay,Again"
---
!LocalizationEntryData {assetName: GermanTexts, language: German, file: !TextAsset "play,Spielen"}
---
!LocalizationEntryData {assetName: CatTexts, language: Cat, file: !TextAsset "play,Miaow"}
)";

// Counts its notices, and can deregister itself from inside the callback, which changes the list
// of receivers while it is being walked.
struct Sign : Component, ILanguageChangedReceiver {
    void OnLanguageChanged() override {
        ++notices;
        if (leavesWhenTold)
            Localizer::DeregisterLanguageChangeCallback(*this);
    }

    int notices = 0;
    bool leavesWhenTold = false;
};

class Localization : public ServicesFixture {
protected:
    void Start() {
        Assets::AddYaml("tongues", languages);
        Build("tongues/Module");
    }

    // Tables are looked for when the service starts, so the tests call this before Start. The file
    // name without its ending is the code of the language.
    static Path DropTable(std::string_view name, std::string_view text) {
        const Path folder = Folders::PersistentData() / "Languages";
        EXPECT_FALSE(Files().CreateFolders(folder));
        EXPECT_FALSE(Files().WriteAll(folder / name, AsBytes(text)));
        return folder / name;
    }

    // A space follows each code, the last one included, so the expected strings end in a space.
    static std::string Offered() {
        std::string codes;
        for (const LanguageCode& language : Localizer::GetAvailableLanguages().Data())
            codes += language.code + ' ';
        return codes;
    }

    static Sign& AddSign() {
        Sign& sign = GameObject::Create("Sign").AddComponent<Sign>();
        Localizer::RegisterLanguageChangeCallback(sign);
        return sign;
    }

    const LocalizedString play{"play", "base"};
};

/// The id of every LocalizedString and LocalizedText that is written anywhere below a node.
void CollectTexts(const DataNode& node, std::vector<const DataNode*>& texts) {
    // A label may give its id as a bare scalar or inside a map. A LocalizedString has no tag to go
    // by, so a map counts as one when it has both an id and a baseValue. The collected pointers
    // lead into the node tree, which must outlive the list.
    const bool isLabel = node.tag == "LocalizedText";
    if (isLabel && node.IsScalar())
        texts.push_back(&node);
    if (node.IsMap() && node.Find("id") && (isLabel || node.Find("baseValue")))
        texts.push_back(node.Find("id"));

    for (const DataNode& item : node.items)
        CollectTexts(item, texts);
}

} // namespace

TEST_F(Localization, ComesUpInTheFirstLanguageWhenTheDefaultHasNoData) {
    EXPECT_EQ(play.Value(), "base");
    EXPECT_EQ(Localizer::LocalizeText("play").ResultCode(), Disabled);

    Start();

    // The default language has no data, so the first one in the list that has some, English,
    // becomes active.
    EXPECT_EQ(Localizer::GetLanguageDetails(Localizer::ActiveLanguage()).Data().ToString(),
              "[en-gb ('English')]");
    EXPECT_EQ(play.Value(), "Play");
    // The first row of a duplicate key wins: play stays Play, and the later Again only causes this
    // warning.
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("Localization duplicate key: play"));
    EXPECT_EQ(Localizer::LocalizeText("").ResultCode(), Failure);
    EXPECT_EQ(Localizer::LocalizeText(std::nullopt).ResultCode(), InvalidParameter);
}

TEST_F(Localization, AHiddenLanguageLoadsButIsNotOfferedAndCanBeFixed) {
    Start();
    EXPECT_EQ(Offered(), "en-gb de-de ");

    EXPECT_TRUE(Localizer::ChangeLanguage({"cat"}).IsValid());
    Localizer::SetIsFixed(true);

    EXPECT_EQ(Localizer::ChangeLanguage({"de-de"}).ResultCode(), Failure);
    EXPECT_EQ(play.Value(), "Miaow");
}

TEST_F(Localization, ADroppedTableWinsOverThePackagedOneAndEachBadRowGetsOneLine) {
    // The text stands in the sixth field, after five commas. Row 0 has two fields and row 1 is
    // empty, so both are errors; row 2 is good, and row 3 opens a quote that never ends, which is
    // merely a warning.
    DropTable("de-de.csv", "short,row\n\nplay,,,,,Los!\nlast,,,,,\"open");
    DropTable("notes.txt", "");
    Start();

    // A dropped table moves its language to the front of the list, so the service comes up in
    // German here and not in English. The text file is not taken for a language.
    EXPECT_EQ(Offered(), "de-de en-gb ");
    EXPECT_EQ(play.Value(), "Los!");
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre(HasSubstr("Load error on row: 0 'short, row'"), HasSubstr("row: 1 ''")));
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr("row 3 is never closed")));
}

TEST_F(Localization, ADroppedTableIsOfferedUnderItsCodeUnlessTheLanguageInUseNamesIt) {
    // A table can name languages through rows whose id is a language code. The English table has
    // no such rows, so both languages first show their bare code, and their names appear once
    // Italian is active.
    DropTable("it-it.csv", "play,,,,,Gioca\nit-it,,,,,Italiano\npt-br,,,,,Portoghese");
    DropTable("pt-br.csv", "play,,,,,Jogar");
    Start();
    ASSERT_TRUE(Localizer::ChangeLanguage({"en-gb"}).IsValid());

    const auto nameOf = [](std::string code) {
        return Localizer::GetLanguageDetails({std::move(code)}).Data().displayName.Value();
    };
    EXPECT_EQ(nameOf("it-it"), "it-it");
    EXPECT_EQ(nameOf("pt-br"), "pt-br");

    ASSERT_TRUE(Localizer::ChangeLanguage({"it-it"}).IsValid());
    EXPECT_EQ(nameOf("it-it"), "Italiano");
    EXPECT_EQ(nameOf("pt-br"), "Portoghese");
    EXPECT_EQ(Localizer::GetLanguageDetails({"pt-br"}).Data().code, "pt-br");

    EXPECT_EQ(Localizer::LocalizeText("count").ResultCode(), Failure) << "no fall back on another language";
    EXPECT_EQ(LocalizedString("count", "base").Value(), "base");
}

TEST_F(Localization, ASwitchToATableThatHasGoneFailsAndTellsNobody) {
    const Path table = DropTable("fr-fr.csv", "play,,,,,Jouer");
    Start();
    const Sign& sign = AddSign();
    // The table goes after the start, so its language is still on offer when the switch tries to
    // read it.
    ASSERT_FALSE(Files().Remove(table));

    EXPECT_EQ(Localizer::ChangeLanguage({"fr-fr"}).ResultCode(), Failure);
    EXPECT_EQ(log.Take(LogLevel::Error, "fr-fr.csv"), 1);
    // The failed switch still moves the active code to fr-fr. With no texts behind it, play falls
    // back on its base value, but receivers hear nothing.
    EXPECT_EQ(Localizer::ActiveLanguage().code, "fr-fr");
    EXPECT_EQ(play.Value(), "base");
    EXPECT_EQ(sign.notices, 0);
}

TEST_F(Localization, ALanguageFolderThatCannotBeMadeLeavesThePackagedLanguages) {
    ASSERT_FALSE(Files().CreateFolders(Folders::PersistentData()));
    // A plain file takes the name that the folder needs, so the folder cannot be created.
    ASSERT_FALSE(Files().WriteAll(Folders::PersistentData() / "Languages", {}));
    Start();

    EXPECT_EQ(log.Take(LogLevel::Error, "Languages"), 1);
    EXPECT_EQ(play.Value(), "Play");
}

TEST_F(Localization, EveryLiveEnabledReceiverIsToldThoughOthersLeaveMeanwhile) {
    Start();
    // The leaver registers first, so its departure happens before the neighbour's turn and would
    // make a careless walk skip it. The fourth sign is destroyed before the first switch, though
    // Sign has no code of its own to deregister it.
    Sign& leaver = AddSign();
    const Sign& neighbour = AddSign();
    Sign& disabled = AddSign();
    leaver.leavesWhenTold = true;
    disabled.SetEnabled(false);
    AddSign().Owner().Destroy();
    Step();

    Localizer::ChangeLanguage({"de-de"});
    disabled.SetEnabled(true);
    Localizer::ChangeLanguage({"en-gb"});

    // The leaver hears the first switch and is gone for the second, the neighbour hears both, and
    // the disabled sign hears only the one after it was enabled.
    EXPECT_EQ(leaver.notices, 1);
    EXPECT_EQ(neighbour.notices, 2);
    EXPECT_EQ(disabled.notices, 1);
}

TEST_F(Localization, RobberSpeakSparesBracketsAndSurvivesARepeatedId) {
    // Consonants are doubled around an o, the repeat in the same case, so S becomes SoS and n
    // becomes non, while vowels and y stay. In the last case the b ahead of the lone closing
    // bracket is spared and the b after the lone opening one is not: a letter is shielded by a
    // closing bracket that comes before the next opening one.
    const std::pair<const char*, const char*> cases[] = {
        {"Send <b>Stop</b> [A]", "SoSenondod <b>SoStotopop</b> [A]"},
        {"Hold [Button] {0:F2}", "HoHololdod [Button] {0:F2}"},
        {"by> <b", "by> <bob"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RobberizedLocalizationProvider::Robberize(text), expected);

    Settings::Robberspeak = true;
    Start();
    EXPECT_EQ(play.Value(), "PoPlolay");
    EXPECT_EQ(log.Take(LogLevel::Warning, "Localization duplicate key: play"), 1);
}

TEST_F(Localization, AStringIsEqualByIdButHashesByAllThatChangesItsWords) {
    Start();
    const Stringable held = play;
    const std::uint32_t inEnglish = held.Hash();

    // Two strings with the same id are equal even when their base values differ, yet their hashes
    // differ. The hash serves to notice changed words and cannot be paired with this equality in
    // an unordered container.
    EXPECT_EQ(held, Stringable(LocalizedString("play", "other")));
    EXPECT_NE(inEnglish, LocalizedString("play", "other").Hash());
    EXPECT_NE(inEnglish, LocalizedString("quit", "base").Hash());

    Localizer::ChangeLanguage({"de-de"});
    // The counter starts just before the hash is taken again, so this covers the hash alone: it
    // must not allocate, even after a switch.
    const AllocationCounter allocations;
    const std::uint32_t inGerman = held.Hash();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_NE(inGerman, inEnglish);
}

TEST_F(Localization, APatternThatDoesNotFitIsLoggedAndShownUnfilled) {
    Start();
    const LocalizedString count("count", "");

    EXPECT_EQ(count.WithFormat("two", 3), "two of 3.0");
    // The pattern needs two arguments. With one, it is shown whole and unfilled instead of half
    // filled, and the id goes into the log.
    EXPECT_EQ(count.WithFormat("two"), "{0} of {1:F1}");
    EXPECT_EQ(log.Take(LogLevel::Error, "'count'"), 1);
}

TEST_F(Localization, TheSettingsCanSwapInTheGeneratedLanguage) {
    // The setting has to be in place before the module builds its services, since it decides which
    // language is offered.
    Settings::UseGeneratedForLocalization = true;
    RegisterUiTypes(Types()); // For the font that the test language brings.
    Build("languages/Localization/Testing");

    EXPECT_EQ(Offered(), "generated ");

    // The build writes the table with scripts/generate-test-language whenever English changes.
    const auto english = Files().ReadText(Folders::Data() / "languages/en-gb.csv");
    ASSERT_TRUE(english);
    CsvReader reader(*english);
    std::vector<std::string> fields;
    std::size_t checked = 0;
    while (reader.ReadRecord(fields)) {
        // Blank rows and rows without an id hold nothing to look up, and they do not count towards
        // the minimum at the end.
        if (fields.empty() || fields[0].empty())
            continue;
        EXPECT_THAT(Localizer::LocalizeText(fields[0]).Data(), testing::StartsWith("«"))
            << "generated.csv lacks " << fields[0] << ": run scripts/generate-test-language";
        ++checked;
    }
    // The lower bound catches an English table that was read only in part, where the loop would
    // pass after a few rows.
    EXPECT_GT(checked, 500u);
}

TEST_F(Localization, TheEnglishTableLoadsCleanlyAndHoldsEveryTextOfTheData) {
    BuildLocalization();
    // An empty list of warnings also means that the table has no duplicate keys, since these are
    // logged as warnings.
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre());

    std::size_t checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folders::Data())) {
        if (file.path().extension() != ".yaml")
            continue;

        // The documents stay in a local variable because the collected pointers lead into them
        // until the loop below is done.
        const std::vector<DataNode> documents = DataNode::Parse(*Files().ReadText(file), file.path());
        std::vector<const DataNode*> texts;
        for (const DataNode& document : documents)
            CollectTexts(document, texts);

        for (const DataNode* text : texts) {
            const std::string& id = text->Text();
            EXPECT_TRUE(Localizer::LocalizeText(id).IsValid()) << text->Where() << ": en-gb.csv lacks " << id;
        }
        checked += texts.size();
    }
    EXPECT_GT(checked, 0u);
}

} // namespace Tolvex::Services
