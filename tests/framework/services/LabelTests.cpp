/*
 * Tests how labels follow the active language in their text, font, material and size. The fixture
 * loads a module with two small languages and builds its services; Show then puts a label with the
 * wanted components on a screen, and the tests switch languages through Localizer and look at the
 * label again. Two tests also read the real font and ink data, or the shared text templates, to
 * keep those in step with the languages. Log lines and data errors are checked where a call or an
 * entry is refused.
 */
#include "engine/base/Folders.h"
#include "engine/ui/text/Label.h"
#include "framework/core/RegisterTypes.h"
#include "framework/core/labels/ReplaceableText.h"
#include "framework/services/RegisterTypes.h"
#include "framework/services/ServiceMonitor.h"
#include "framework/services/localization/Localizer.h"
#include "framework/services/localization/labels/LocalizedFont.h"
#include "framework/services/localization/labels/LocalizedText.h"
#include "framework/services/startup/ServiceModule.h"
#include "support/UiTest.h"

namespace Tolvex::Services {
namespace {

// Curly differs from English on purpose: it has no row for long, which tests the fallback, it
// moves the placeholder of purse to the end, and it alone brings a replacement font.
constexpr const char* languages = R"(
!LocalizationEntry {assetName: English, code: en-gb}
---
!LocalizationEntry {assetName: Curly, code: curly}
---
!DefaultLocalizationModule
assetName: Module
defaultLanguage: English
languages: [English, Curly]
languageData: [{entry: English, assetRef: EnglishTexts}, {entry: Curly, assetRef: CurlyTexts}]
---
!LocalizationEntryData
assetName: EnglishTexts
language: English
file: !TextAsset "play,Play\npurse,{0} coins\nlong,A rather long way of saying the same"
---
!LocalizationEntryData
assetName: CurlyTexts
language: Curly
replacementFont: ui/fonts/Title
file: !TextAsset "play,Go\npurse,Gold: {0}"
)";

class LocalizedLabels : public UiTest {
protected:
    LocalizedLabels() {
        Tolvex::RegisterTypes(Types());
        Services::RegisterTypes(Types());

        Assets::AddYaml("tongues", languages);
        IServiceBuilder builder;
        Assets::Load<ServiceModule>("tongues/Module")
            ->BuildServices(builder, ServiceMonitor::CreatePersistent());
    }

    // The components go into a YAML list as written, on one object 200 by 50 in size. The label
    // belongs to the scene and not to the caller, and earlier labels stay usable when a test shows
    // several.
    static Label& Show(const std::string& components) {
        const GameObject& screen =
            ShowScreen("- name: Words\n  rect: {size: [200, 50]}\n  components: [" + components + "]");
        return *screen.GetComponentInChildren<Label>();
    }
};

} // namespace

TEST_F(LocalizedLabels, TextAndFontFollowTheLanguageWhileEnabled) {
    Label& translated = Show("!Label {text: authored}, !LocalizedText play, !LocalizedFont {}");
    const Label& unknown = Show("!Label {text: authored}, !LocalizedText nowhere");
    const Label& byCode = Show("!Label {text: '12'}, !LocalizedFont {}");
    const Ref<Font> replacement = Assets::Load<Font>("ui/fonts/Title");
    EXPECT_EQ(translated.Text(), "Play");

    Localizer::ChangeLanguage({"curly"});
    EXPECT_EQ(translated.Text(), "Go");
    EXPECT_EQ(unknown.Text(), "authored");
    EXPECT_EQ(translated.GetFont(), replacement);
    EXPECT_EQ(byCode.GetFont(), replacement);

    // A copy made now must still know the font to go back to.
    const Label& copy = Instantiate(translated, {.parent = translated.Owner().Parent()});
    // A disabled label misses the switch back to English and still reads Go below; it catches up
    // when it is enabled again.
    translated.Owner().SetActive(false);
    Localizer::ChangeLanguage({"en-gb"});
    EXPECT_EQ(translated.Text(), "Go");
    EXPECT_EQ(copy.GetFont(), Font::Default());
    EXPECT_EQ(byCode.GetFont(), Font::Default());

    translated.Owner().SetActive(true);
    EXPECT_EQ(translated.Text(), "Play");
}

// The shared text templates carry a LocalizedFont for whatever code writes into them.
TEST_F(LocalizedLabels, ALabelOfTheSharedTemplatesFollowsTheLanguagesFontWhoeverFillsIt) {
    ShowScreen(R"(- {name: Price, template: ui/Body, text: '12'}
- {name: Line, template: ui/Caption, text: 'Good day.'}
- {name: Heading, template: ui/Heading, components: [!LocalizedText play]})");
    const Ref<Font> replacement = Assets::Load<Font>("ui/fonts/Title");
    // With both components at work, two of them would set the font of one label, so the template's
    // own LocalizedFont has to stand down here.
    EXPECT_FALSE(Get<LocalizedFont>("Heading").IsEnabled()) << "its LocalizedText sees to the font";

    Localizer::ChangeLanguage({"curly"});
    for (const char* name : {"Price", "Line", "Heading"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Get<Label>(name).GetFont(), replacement);
    }

    Localizer::ChangeLanguage({"en-gb"});
    for (const char* name : {"Price", "Line", "Heading"})
        EXPECT_EQ(Get<Label>(name).GetFont(), Font::Default()) << name;
}

TEST_F(LocalizedLabels, ATextThatAPartialLanguageLacksShowsItsBaseValue) {
    Localizer::ChangeLanguage({"curly"});
    // The raw lookup does not reach for another language and fails, whereas a LocalizedString
    // answers with the base value it carries.
    EXPECT_EQ(Localizer::LocalizeText("long").ResultCode(), ServiceResultCode::Failure);
    EXPECT_EQ(LocalizedString("long", "Authored").Value(), "Authored");

    // A label in data leaves its base value to the first language's table.
    Label& unwritten = Show("!Label {}, !LocalizedText long");
    EXPECT_EQ(unwritten.Text(), "A rather long way of saying the same");
    EXPECT_EQ(Show("!Label {}, !LocalizedText play").Text(), "Go");

    // An id that neither table holds leaves the label with the text it already shows.
    unwritten.Owner().RequireComponent<LocalizedText>().SetId("nowhere");
    EXPECT_EQ(unwritten.Text(), "A rather long way of saying the same") << "no table has it";
}

TEST_F(LocalizedLabels, TheMaterialFollowsTheFontThatTheLanguageGives) {
    Assets::AddYaml("wear", R"(
!FontMaterialMap
assetName: Both
maps:
  - {key: ui/fonts/Text} # in the standard material
  - {key: ui/fonts/Title, material: materials/UiOverScene}
---
!FontMaterialMap
assetName: ReplacementOnly
maps: [{key: ui/fonts/Title, material: materials/UiOverScene}]
)");
    const Ref<Material> authored = Assets::Load<Material>("materials/PlainTransparent");
    const Ref<Material> mapped = Assets::Load<Material>("materials/UiOverScene");
    const Label& both = Show("!Label {material: materials/PlainTransparent}, !LocalizedText {id: play, "
                             "fontMaterialMap: wear/Both}");
    const Label& replacementOnly = Show("!Label {material: materials/PlainTransparent}, !LocalizedText {id: "
                                        "play, fontMaterialMap: wear/ReplacementOnly}");
    const Label& unmapped = Show("!Label {material: materials/PlainTransparent}, !LocalizedText play");
    // The map Both lists the default font without a material, and that entry counts: the authored
    // material gives way to null, the standard one. ReplacementOnly does not list the font at all,
    // so its label keeps what was authored.
    EXPECT_EQ(both.SharedMaterial(), nullptr);
    EXPECT_EQ(replacementOnly.SharedMaterial(), authored) << "a font that the map does not list";

    Localizer::ChangeLanguage({"curly"});
    EXPECT_EQ(both.SharedMaterial(), mapped);
    EXPECT_EQ(replacementOnly.SharedMaterial(), mapped);
    EXPECT_EQ(unmapped.SharedMaterial(), authored);

    // Back in its own font, a label takes the material listed for that, and keeps the one it wears without.
    Localizer::ChangeLanguage({"en-gb"});
    EXPECT_EQ(both.SharedMaterial(), nullptr);
    EXPECT_EQ(replacementOnly.SharedMaterial(), mapped);
    EXPECT_EQ(unmapped.SharedMaterial(), authored);
}

TEST_F(LocalizedLabels, AMapThatListsAFontTwiceOrNoFontIsRefusedAtTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"- {key: ui/fonts/Text}\n  - {key: ui/fonts/Title}\n  - {key: ui/fonts/Text}",
         "twice.yaml:5: the font 'Text' is mapped already, on line 3"},
        {"- {key: ui/fonts/Text}\n  - {material: materials/UiOverScene}",
         "twice.yaml:4: a font material map entry names no font"},
    };
    for (const auto& [entries, error] : cases) {
        SCOPED_TRACE(entries);
        Assets::AddYaml("twice", std::string("!FontMaterialMap\nmaps:\n  ") + entries + "\n");
        // The exception is caught by hand because its message is compared too; a load that goes
        // through has to be reported as a failure explicitly.
        try {
            Assets::Load<FontMaterialMap>("twice");
            ADD_FAILURE() << "loaded";
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(error));
        }
    }
}

// A title follows a language's font only with an ink made for it: without, it keeps the last one it wore.
TEST_F(LocalizedLabels, EveryFontThatALanguageBringsHasATitleInk) {
    const Ref<FontMaterialMap> inks = Assets::Load<FontMaterialMap>("ui/fonts/TitleInks");
    Ref<Material> ink;
    EXPECT_TRUE(inks->TryGet(Assets::Load<Font>("ui/fonts/Title"), ink));

    const auto text = Files().ReadText(Folders::Data() / "languages/Localization.yaml");
    ASSERT_TRUE(text);
    int fonts = 0;
    // The shipped file is parsed as plain nodes, without loading the languages, so a font added to
    // any entry there is covered with no change to this test.
    for (const DataNode& document : DataNode::Parse(*text, "Localization.yaml")) {
        if (const DataNode* font =
                document.tag == "LocalizationEntryData" ? document.Find("replacementFont") : nullptr) {
            EXPECT_TRUE(inks->TryGet(Assets::Load<Font>(font->Text()), ink))
                << font->Where() << ": " << font->Text();
            ++fonts;
        }
    }
    // Without a single font found, the loop would pass having checked nothing, for instance after
    // the tag or the key was renamed.
    EXPECT_GT(fonts, 0);
}

TEST_F(LocalizedLabels, AFilledPatternKeepsItsArgumentsThroughASwitchAndABadCall) {
    const Label& label = Show("!Label {text: '{0}'}, !ReplaceableText {}, !LocalizedText purse");
    auto& text = label.Owner().RequireComponent<ReplaceableText>();

    // The first call fills the pattern to 5 coins. The second brings no argument for the
    // placeholder, so it is logged and changes neither the text nor the stored 5, which the switch
    // to Curly then puts into its own pattern.
    text.SetFormat(5);
    text.SetFormat();
    EXPECT_EQ(label.Text(), "5 coins");
    EXPECT_EQ(log.Take(LogLevel::Warning, "Could not format string '5 coins' with 0 arguments "), 1);

    Localizer::ChangeLanguage({"curly"});
    EXPECT_EQ(label.Text(), "Gold: 5");
}

TEST_F(LocalizedLabels, EachTextIsFittedAnewAndScaledForAReplacementFont) {
    Label& label = Show("!Label {fontSize: 30, autoSize: true}, "
                        "!LocalizedText {id: long, customScalingForDifferingFont: 0.5}");
    // The long text does not fit at 30 and is shrunk. The short one returns to the full 30, so
    // fitting starts from the authored size and not from the last result. In Curly the custom
    // scaling of 0.5 applies to the replacement font: 30 times 0.5 gives 15.
    EXPECT_LT(label.FontSize(), 25.0f);

    label.Owner().RequireComponent<LocalizedText>().SetId("play");
    EXPECT_FLOAT_EQ(label.FontSize(), 30.0f);

    Localizer::ChangeLanguage({"curly"});
    EXPECT_FLOAT_EQ(label.FontSize(), 15.0f);
}

TEST_F(LocalizedLabels, ALabelWithoutAnIdIsAnErrorInTheData) {
    // The component has notes but no id, and that is refused while the screen loads, not when the
    // text is first looked up.
    EXPECT_THROW(Show("!Label {}, !LocalizedText {notes: forgot}"), DataError);
}

TEST_F(LocalizedLabels, OnlyATapOnALinkAsksToOpenIt) {
    // Not a web address, so that no browser starts.
    Show("!Label {text: '<link=\"terms\">Terms</link>', align: Center}, !TextLinkClick "
         "{}");

    // The label is 200 wide and its text is centred, so a tap 90 to the right of the middle is
    // still on the label but beyond the short word. Both taps count as clicks, and only the second
    // hits the link.
    Tap(CenterOf("Words") + Vec2(90.0f, 0.0f));
    Tap("Words");

    EXPECT_EQ(log.Take(LogLevel::Info, "Pointer Click"), 2);
    EXPECT_EQ(log.Take(LogLevel::Info, "Open link terms"), 1);
}

} // namespace Tolvex::Services
