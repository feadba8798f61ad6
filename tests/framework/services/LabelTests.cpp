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
    EXPECT_EQ(Localizer::LocalizeText("long").ResultCode(), ServiceResultCode::Failure);
    EXPECT_EQ(LocalizedString("long", "Authored").Value(), "Authored");

    // A label in data leaves its base value to the first language's table.
    Label& unwritten = Show("!Label {}, !LocalizedText long");
    EXPECT_EQ(unwritten.Text(), "A rather long way of saying the same");
    EXPECT_EQ(Show("!Label {}, !LocalizedText play").Text(), "Go");

    unwritten.Owner().RequireComponent<LocalizedText>().SetId("nowhere");
    EXPECT_EQ(unwritten.Text(), "A rather long way of saying the same") << "no table has it";
}

TEST_F(LocalizedLabels, TheMaterialFollowsTheFontThatTheLanguageGives) {
    Assets::AddYaml("wear", R"(
!FontMaterialMap
assetName: ByFont
maps:
  - {key: ui/fonts/Text, material: materials/UiOverScene}
  - {key: ui/fonts/Title, material: materials/PlainTransparent}
)");
    const Label& label = Show("!Label {}, !LocalizedText {id: play, fontMaterialMap: wear/ByFont}");
    EXPECT_EQ(label.SharedMaterial(), Assets::Load<Material>("materials/UiOverScene"));

    Localizer::ChangeLanguage({"curly"});
    EXPECT_EQ(label.SharedMaterial(), Assets::Load<Material>("materials/PlainTransparent"));

    Assets::AddYaml("twice", "!FontMaterialMap {maps: [{key: ui/fonts/Text}, {key: ui/fonts/Text}]}");
    EXPECT_THROW(Assets::Load<FontMaterialMap>("twice"), DataError);
}

TEST_F(LocalizedLabels, AFilledPatternKeepsItsArgumentsThroughASwitchAndABadCall) {
    const Label& label = Show("!Label {text: '{0}'}, !ReplaceableText {}, !LocalizedText purse");
    auto& text = label.Owner().RequireComponent<ReplaceableText>();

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
    EXPECT_LT(label.FontSize(), 25.0f);

    label.Owner().RequireComponent<LocalizedText>().SetId("play");
    EXPECT_FLOAT_EQ(label.FontSize(), 30.0f);

    Localizer::ChangeLanguage({"curly"});
    EXPECT_FLOAT_EQ(label.FontSize(), 15.0f);
}

TEST_F(LocalizedLabels, ALabelWithoutAnIdIsAnErrorInTheData) {
    EXPECT_THROW(Show("!Label {}, !LocalizedText {notes: forgot}"), DataError);
}

TEST_F(LocalizedLabels, OnlyATapOnALinkAsksToOpenIt) {
    // Not a web address, so that no browser starts.
    Show("!Label {text: '<link=\"terms\">Terms</link>', align: Center}, !TextLinkClick "
         "{}");

    Tap(CenterOf("Words") + Vec2(90.0f, 0.0f));
    Tap("Words");

    EXPECT_EQ(log.Take(LogLevel::Info, "Pointer Click"), 2);
    EXPECT_EQ(log.Take(LogLevel::Info, "Open link terms"), 1);
}

} // namespace Tolvex::Services
