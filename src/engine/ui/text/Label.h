#pragma once

#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// A text in a rectangle. RichText lists the tags it understands. Whatever is asked of it is worked out at
/// once, also while it is inactive.
class Label final : public Graphic {
public:
    Label();

    /// With its tags.
    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// Without its tags.
    std::string PlainText();

    /// Switch it off for words that the player wrote.
    void SetRichText(bool value);

    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> value);

    /// The size that is drawn: the fitted one while it is auto-sized.
    float FontSize();
    void SetFontSize(float value);

    /// An auto-sized label takes the largest size in its range at which the text fits the rectangle.
    bool IsAutoSized() const { return autoSize; }
    void SetAutoSized(bool value);
    Vec2 AutoSizeRange() const { return {minFontSize, maxFontSize.value_or(fontSize)}; }
    void SetAutoSizeRange(float smallest, float largest);

    void SetAlignment(Alignment value);

    /// How far the drawn outline reaches out of each glyph, in points: past the preferred size on every side.
    float Outline();

    /// Where each character is, in the rectangle's space. Valid until the label changes.
    const TextLayout& Layout();

    /// Without the tags. Blanks count.
    int CharacterCount() { return static_cast<int>(Shaped().Text().characters.size()); }

    /// Fades one character, until the text is set anew.
    void SetCharacterAlpha(int index, float alpha);

    /// The id of the link that is under a point on the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint, const Camera* camera);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    static void Describe(TypeBuilder<Label>& type);

protected:
    void Build(UiGeometry& geometry) override;

private:
    const TextLayout& Shaped();
    void MarkTextChanged();
    void MarkFrameChanged();
    float LargestSize() const;

    /// Draws everything once: in its own colours, or thickened in the outline's.
    void AddLayer(UiGeometry& geometry, bool isOutline);
    void AddGlyph(UiGeometry& geometry, const ShapedGlyph& glyph, Vec2 origin, const CharacterStyle& style,
                  const UiGeometry::Paint& paint) const;
    void AddSpriteAndUnderline(UiGeometry& geometry, int index, const UiGeometry::Paint& paint) const;
    UiGeometry::Paint PaintOf(int index, bool isOutline) const;

    std::string text;
    Ref<Font> font = Font::Default();
    float fontSize = 20.0f;
    Alignment align = Alignment::Left;
    float lineSpacing = 1.0f;
    bool bold = false;
    bool richText = true;
    bool wraps = true;
    bool truncates = true;
    bool cutsInMiddle = false;
    bool autoSize = false;
    float minFontSize = 12.0f;
    std::optional<float> maxFontSize; ///< `fontSize` unless given.
    float outline = 0.0f;             ///< Its width in points, up to a tenth of the font size.
    Color outlineColor = Color::white;

    TextLayout layout;
    bool isShaped = false;
    std::optional<Rect> arrangedIn;
    float drawnSize = 0.0f;
    std::vector<float> characterAlphas;
};

} // namespace Engine
