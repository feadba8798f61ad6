/*
 * Drives a text label on a test screen and checks what it makes of its markup, how it breaks, cuts
 * and sizes its text, and which glyphs and links it finds. Most tests put up one label through a
 * shared helper, change its text, and read the result back from its layout, whose placed
 * characters carry the same indices as the plain text without tags. Some step a frame before they
 * read; others read the layout straight after the change, so it must be up to date without one.
 */
#include "engine/ui/text/Label.h"

#include "engine/base/Text.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

class Labels : public UiTest {
protected:
    // Both arguments are spliced into the YAML as they stand, so size is written as a list and
    // fields as the inside of the component's braces. The doubled braces are fmt's escape for
    // single ones.
    static Label& Show(const std::string& size, const std::string& fields = "") {
        ShowScreen(
            fmt::format("- {{name: Words, rect: {{size: {}}}, components: [!Label {{{}}}]}}", size, fields));
        return Get<Label>("Words");
    }

    /// The characters that are drawn, with a bar at each new line.
    static std::string Lines(Label& label) {
        const TextLayout& layout = label.Layout();
        std::u32string lines;
        for (int i = 0, line = 0; i < label.CharacterCount(); ++i) {
            const PlacedCharacter& character = layout.Characters()[i];
            if (character.isDrawn)
                lines += std::u32string(character.line - std::exchange(line, character.line), U'|') +
                         layout.Text().characters[i];
        }
        // The ellipsis goes to the end wherever it stands, so this suits only text that is cut at
        // its end.
        return ToUtf8(lines) + (layout.EllipsisOrigin() ? "…" : "");
    }
};

TEST_F(Labels, TagsAreTakenOutAndAllElseIsShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"<B>open to the end", "open to the end"},
        {"stray</color></b> close", "stray close"},
        {"1 < 2 <3 <nonsense> <color=nope>", "1 < 2 <3 <nonsense> <color=nope>"},
        {"a<<b>b<br>c<", "a<b\nc<"},
        {"<noparse><b>name</b></noparse><b>!", "<b>name</b>!"},
        {"bad \xff\xc3", "bad \uFFFD\uFFFD"},
        {"", ""},
    };
    Label& label = Show("[300, 100]");
    for (const auto& [markup, shown] : cases) {
        label.SetText(markup);
        Step();
        EXPECT_EQ(label.PlainText(), shown);
    }
}

TEST_F(Labels, ColoursNestAndAClearOneKeepsItsRoom) {
    // There is one style for each plain character, so a, b, c and d are 0 to 3. The first closing
    // tag brings back the red around it, and the second leaves d with no colour of its own.
    const RichText text = RichText::Parse("<color=#FF0000>a<color=#0000FF>b</color>c</color>d");
    EXPECT_EQ(text.styles[1].color, Color::blue);
    EXPECT_EQ(text.styles[2].color, Color::red);
    EXPECT_FALSE(text.styles[3].color);

    // The pair of letters on either side of the tag must stand as close as in the unbroken word,
    // or the width would change. Of the six letters TAR is clear and the first A has no alpha,
    // which leaves two polygons.
    Label& label = Show("[300, 100]", "text: AVATAR");
    const float width = label.PreferredWidth();
    label.SetText("AVA<color=#00000000>TAR</color>");
    label.SetCharacterAlpha(0, 0.0f);
    Step();
    EXPECT_EQ(label.PreferredWidth(), width);
    EXPECT_EQ(label.Geometry().Polygons().size(), 2u);
}

TEST_F(Labels, WrapsAtWordsAndEndsWhatDoesNotFit) {
    // The box has room for three m's across and two lines down. A word too long for a line breaks
    // inside itself.
    Label& label = Show("[70, 55]");
    const std::pair<std::string, const char*> cases[] = {
        {"mmm mm", "mmm|mm"},
        {"m\nm", "m|m"},
        {"mmmmm", "mmm|mm"},
        {"mmm mm mmm", "mmm|mm…"},
        {std::string(500, 'm'), "mmm|mmm…"},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(Lines(label), lines);
    }
}

// Names of a tile that share a beginning, as a series of paintings does, are cut in the middle where they do not fit,
// keeping each one's end after the ellipsis; a name that fits shows whole.
TEST_F(Labels, ANameCutInTheMiddleKeepsWhatTellsItApart) {
    ShowScreen(R"(
- {name: Tile, rect: {size: 224}, components: [!Panel {}], children: [{name: Name, template: ui/tiles/Parts/Name}]})");
    Label& label = Get<Label>("Name");

    // The drawn characters, with the ellipsis where it stands among them.
    const auto drawn = [&] {
        const TextLayout& layout = label.Layout();
        const std::optional<Vec2> ellipsis = layout.EllipsisOrigin();
        std::u32string shown;
        // Starts out true where there is no ellipsis, so that none is put in.
        bool isEllipsisShown = !ellipsis;
        for (int i = 0; i < label.CharacterCount(); ++i) {
            const PlacedCharacter& character = layout.Characters()[i];
            if (character.box.width <= 0.0f)
                continue;
            // Only x is compared, which holds for a name on a single line: the ellipsis goes
            // before the first character that starts at or beyond it, or at the end if none does.
            if (!isEllipsisShown && character.origin.x >= ellipsis->x) {
                shown += U'…';
                isEllipsisShown = true;
            }
            shown += layout.Text().characters[i];
        }
        return ToUtf8(shown) + (isEllipsisShown ? "" : "…");
    };

    // The first two names differ only in their last word, so a cut at the end would make them read
    // the same.
    std::vector<std::string> seen;
    for (const char* name : {"The Harbour at Nightfall, from the Pier",
                             "The Harbour at Nightfall, from the Boat", "The Harbour at Night"}) {
        SCOPED_TRACE(name);
        label.SetText(name);
        Step();
        const std::string shown = drawn();
        EXPECT_THAT(seen, testing::Not(testing::Contains(shown))) << "two names read alike";
        EXPECT_TRUE(shown.starts_with("The Harbour")) << shown;
        EXPECT_LE(label.Layout().Characters().back().box.Max().x, label.GetRect().LocalRect().Max().x + 0.5f);
        seen.push_back(shown);
    }
    EXPECT_EQ(seen.back(), "The Harbour at Night") << "a name that fits shows whole";
}

TEST_F(Labels, FindsTheLargestSizeThatFitsEvenWhileInactive) {
    Label& label = Show("[100, 200]", "fontSize: 60, autoSize: true, minFontSize: 8");
    label.Owner().SetActive(false);
    label.SetText("Watercolour");
    // No frame is stepped here, so the size has to be worked out on asking, though the object is
    // inactive.
    const float fitted = label.FontSize();

    label.SetAutoSized(false);
    label.SetFontSize(fitted);
    // The fitted size must nearly fill the width of 100, since a much smaller one would fit too
    // without being the largest.
    EXPECT_THAT(label.PreferredWidth(), testing::AllOf(testing::Gt(97.0f), testing::Lt(100.5f)));

    label.SetAutoSized(true);
    label.SetText("Oil");
    EXPECT_EQ(label.FontSize(), 60.0f) << "fixing the size must not have narrowed the range";
}

TEST_F(Labels, FallbacksSupplyWhatTheFontLacks) {
    Label& label = Show("[300, 100]", "text: é€λж");
    // Index 0 is a font's glyph for a missing character.
    for (const ShapedGlyph& glyph : label.Layout().Glyphs())
        EXPECT_NE(glyph.index, 0u) << glyph.character;

    // The label's own font has the euro sign but not the Cyrillic letter, so that one must have
    // come from a fallback.
    EXPECT_TRUE(label.GetFont()->HasGlyph(U'€'));
    EXPECT_FALSE(label.GetFont()->HasGlyph(U'ж'));
}

TEST_F(Labels, TheFiguresOfANumberStandEvenlyApart) {
    // At 100 points a unit of the label is a pixel of a glyph rasterized at 100 pixels to the em.
    Label& label = Show("[900, 200]", "fontSize: 100, bold: true, wraps: false");
    const auto gapsOf = [&](const std::string& text) {
        label.SetText(text);
        const TextLayout& layout = label.Layout();
        std::vector<float> gaps;
        float right = 0.0f;
        for (const ShapedGlyph& glyph : layout.Glyphs()) {
            // Gaps are measured between the ink of neighbours, not between their advances, as the
            // eye sees them. The offset is in ems, hence the factor of 100.
            const GlyphCoverage ink = glyph.face->Rasterize(glyph.index, 100);
            const float left =
                layout.Characters()[glyph.character].origin.x + glyph.offset.x * 100.0f + ink.bearing.x;
            // The first figure has no neighbour on its left and only sets the right edge for the
            // next.
            if (glyph.character > 0)
                gaps.push_back(left - right);
            right = left + ink.image.width;
        }
        return gaps;
    };

    // A sum of a long career, in which the 4 once stood off on its own, and every pair of figures.
    const float even = gapsOf("00")[0];
    for (const std::string& number : {"100154", "1000049", "0123456789", "9876543210", "4445114"}) {
        for (const float gap : gapsOf(number))
            EXPECT_NEAR(gap, even, 1.5f) << number;
    }

    // Beside a letter a figure keeps the room that the font gives it.
    label.SetText("4");
    const float alone = label.Layout().Glyphs()[0].advance;
    label.SetText("a4b");
    EXPECT_EQ(label.Layout().Glyphs()[1].advance, alone);
    EXPECT_EQ(label.Layout().Glyphs()[1].offset.x, 0.0f);
}

TEST_F(Labels, FindsTheLinkUnderAPoint) {
    Label& label = Show("[300, 100]", R"(text: 'Read <link="https://example.org/a b">this</link>')");
    // The middle of the character's box is turned from the label's space into a screen point, as a
    // pointer would give it.
    const auto linkAt = [&](int character) {
        const Vec2 point = label.Layout().Characters()[character].box.Center();
        return label.LinkAt(label.GetRect().LocalToScreenPoint(point, nullptr), nullptr);
    };
    // Without its tags the text is "Read this", so 6 is the h inside the link and 1 is the e
    // before it.
    EXPECT_EQ(linkAt(6), "https://example.org/a b");
    EXPECT_FALSE(linkAt(1));
}

} // namespace
} // namespace Engine
