/*
 * Turns a string into quads in steps that are kept until something changes. Shaped parses and
 * shapes the text, Layout picks the size and arranges the glyphs in the rectangle, and Build draws
 * them in one or two layers. A change to the text or font undoes both kept steps, while a change
 * to the size or alignment undoes just the arranging. Drawing divides and multiplies by
 * `drawnSize`, which Layout sets, so Build calls Layout first.
 */
#include "engine/ui/text/Label.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/ui/drawing/Icon.h"
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

// In ems.
constexpr float italicSlant = 0.2f;
constexpr float underlineDrop = 0.17f;
constexpr float underlineThickness = 0.07f;
constexpr float spriteDrop = 0.22f;
constexpr float widestOutline = 0.1f;

} // namespace

Label::Label() {
    color = DefaultInk();
    raycastTarget = false;
}

void Label::SetText(std::string value) {
    // Fades end even when the same text is set again. They do not move any glyph, so redrawing is
    // enough.
    if (!characterAlphas.empty()) {
        characterAlphas.clear();
        MarkDirty();
    }
    if (Change(text, std::move(value)))
        MarkTextChanged();
}

std::string Label::PlainText() {
    return ToUtf8(Shaped().Text().characters);
}

void Label::SetRichText(bool value) {
    if (Change(richText, value))
        MarkTextChanged();
}

void Label::SetFont(Ref<Font> value) {
    if (Change(font, value ? std::move(value) : Font::Default()))
        MarkTextChanged();
}

float Label::FontSize() {
    if (!autoSize)
        return fontSize;

    // The size depends on the rectangle, which a row or column may not have given it yet.
    RectTransform* top = &GetRect();
    // The size of any ancestor may decide this one's, so the layout is forced from the topmost
    // rectangle.
    while (top->ParentRect())
        top = top->ParentRect();
    if (top->NeedsLayout() && IsActiveAndEnabled())
        top->ForceUpdateLayout();

    Layout();
    return drawnSize;
}

void Label::SetFontSize(float value) {
    // Fixing the size at a fitted one must not narrow the range of the next fitting.
    maxFontSize = maxFontSize.value_or(fontSize);
    // From a size of 20 with no maximum given, setting 14 leaves the maximum at 20. While the
    // label is auto-sized, the new value therefore does not change what is drawn.
    if (Change(fontSize, value))
        MarkFrameChanged();
}

void Label::SetAutoSized(bool value) {
    if (Change(autoSize, value))
        MarkFrameChanged();
}

void Label::SetAutoSizeRange(float smallest, float largest) {
    minFontSize = smallest;
    maxFontSize = largest;
    MarkFrameChanged();
}

void Label::SetAlignment(Alignment value) {
    if (Change(align, value))
        MarkFrameChanged();
}

const TextLayout& Label::Layout() {
    Shaped();
    const Rect area = GetRect().LocalRect();
    // Stores the new area and compares it with the old in one step. After MarkFrameChanged the old
    // one is empty and equals no area, so the text is arranged again.
    if (std::exchange(arrangedIn, area) == area)
        return layout;

    TextFrame frame{area, fontSize, lineSpacing, PointOf(align), wraps, truncates, cutsInMiddle};
    if (autoSize)
        frame.fontSize =
            layout.LargestFittingSize(frame, std::min(minFontSize, LargestSize()), LargestSize());
    drawnSize = frame.fontSize;
    layout.Arrange(frame);
    return layout;
}

void Label::SetCharacterAlpha(int index, float alpha) {
    if (index < 0 || index >= CharacterCount())
        return;

    // The list stays empty until a first character fades; the others start at full alpha.
    characterAlphas.resize(CharacterCount(), 1.0f);
    Change(characterAlphas[index], alpha);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint, const Camera* camera) {
    const std::optional<Vec2> point = GetRect().ScreenToLocalPoint(screenPoint, camera);
    const int index = point ? Layout().CharacterAt(*point) : -1;
    // No local point, no character there and no link on it all end up as -1, and so as no id.
    const int link = index >= 0 ? layout.Text().styles[index].link : -1;
    return link >= 0 ? std::optional(layout.Text().links[link]) : std::nullopt;
}

float Label::Outline() {
    // An outline of 3 at size 20 is held to 2. Without an outline, FontSize and the layout it may
    // force are skipped.
    return outline > 0.0f ? std::min(outline, widestOutline * FontSize()) : 0.0f;
}

float Label::PreferredWidth() {
    // Measured at the largest size, not the fitted one: that depends on the rectangle, whose own
    // size may come from this answer.
    return Shaped().Measure(LargestSize(), lineSpacing, infinity).x;
}

float Label::PreferredHeight(float width) {
    return Shaped().Measure(LargestSize(), lineSpacing, wraps ? width : infinity).y;
}

const TextLayout& Label::Shaped() {
    if (std::exchange(isShaped, true))
        return layout;

    RichText parsed = richText ? RichText::Parse(text) : RichText::Plain(text);
    for (CharacterStyle& style : parsed.styles)
        style.bold |= bold;
    layout.Shape(std::move(parsed), font ? *font : *Font::Default());
    return layout;
}

void Label::MarkTextChanged() {
    // Shaping and arranging are dropped together, since the old places belong to the old
    // characters.
    isShaped = false;
    MarkFrameChanged();
}

void Label::MarkFrameChanged() {
    arrangedIn.reset();
    MarkDirty();
    // The preferred size may have changed, which concerns the layout around the label too.
    GetRect().MarkLayoutDirty();
}

float Label::LargestSize() const {
    return autoSize ? maxFontSize.value_or(fontSize) : fontSize;
}

void Label::Build(UiGeometry& geometry) {
    Layout();
    // The outline goes in first, so that the text lies over it.
    if (outline > 0.0f)
        AddLayer(geometry, true);
    AddLayer(geometry, false);
}

void Label::AddLayer(UiGeometry& geometry, bool isOutline) {
    for (const ShapedGlyph& glyph : layout.Glyphs()) {
        // Glyphs and characters need not match one to one, so each glyph looks up its place, style
        // and paint through its character.
        const PlacedCharacter& character = layout.Characters()[glyph.character];
        if (character.isDrawn) {
            AddGlyph(geometry, glyph, character.origin, layout.Text().styles[glyph.character],
                     PaintOf(glyph.character, isOutline));
        }
    }

    for (int i = 0; i < CharacterCount(); ++i)
        AddSpriteAndUnderline(geometry, i, PaintOf(i, isOutline));

    const std::optional<Vec2> ellipsis = layout.EllipsisOrigin();
    // The ellipsis stands for no character of its own: it takes a plain style and the paint of the
    // last character.
    if (ellipsis && layout.EllipsisGlyph().face)
        AddGlyph(geometry, layout.EllipsisGlyph(), *ellipsis, {}, PaintOf(CharacterCount() - 1, isOutline));
}

void Label::AddGlyph(UiGeometry& geometry, const ShapedGlyph& glyph, Vec2 origin, const CharacterStyle& style,
                     const UiGeometry::Paint& paint) const {
    const ShapeAtlas::Entry entry = Global<ShapeAtlas>().Glyph(glyph);
    Rect area = entry.Placed(origin + glyph.offset * drawnSize, drawnSize * style.scale);

    const float slant = style.italic ? italicSlant : 0.0f;
    // Leans about the baseline: a quad that starts 5 below it moves left by 1, so that the point
    // on the baseline stays put.
    area.x += (area.y - origin.y) * slant;
    geometry.AddQuad(area, entry.uv, paint, slant);
}

void Label::AddSpriteAndUnderline(UiGeometry& geometry, int index, const UiGeometry::Paint& paint) const {
    const CharacterStyle& style = layout.Text().styles[index];
    const PlacedCharacter& character = layout.Characters()[index];
    const float size = drawnSize * style.scale;

    if (style.underlined) {
        const Rect line{character.box.x, character.origin.y - underlineDrop * size, character.box.width,
                        underlineThickness * size};
        // Each character draws its own piece. The box runs on past both ends of the quad, so its
        // rounded ends are never seen and neighbouring pieces join up.
        const RoundedBox unbroken{.area = {line.x - size, line.y, line.width + 2.0f * size, line.height}};
        // Leaves one thickness free above and below the line for its soft edge.
        geometry.AddQuad({line.x, line.y - line.height, line.width, 3.0f * line.height}, ShapeAtlas::solidUv,
                         {.color = paint.color, .box = unbroken});
    }

    if (style.sprite < 0 || !character.isDrawn)
        return;
    if (const Ref<Sprite> sprite = Icon::Find(layout.Text().sprites[style.sprite])) {
        const ShapeAtlas::Entry entry = Global<ShapeAtlas>().Icon(sprite);
        // Sets the sprite a little below the baseline, by 4.4 at size 20.
        const Vec2 corner = character.origin - Vec2(0.0f, spriteDrop * size);
        geometry.AddQuad(entry.Placed(corner, TextLayout::spriteSize * size), entry.uv, paint);
    }
}

UiGeometry::Paint Label::PaintOf(int index, bool isOutline) const {
    // The label's alpha is multiplied in below, so it is taken out here, or it would count twice.
    const Color own = layout.Text().styles[index].color.value_or(color.WithAlpha(1.0f));
    // A tag's 0.8, the label's 0.5 and a fade of 0.5 make 0.2. Characters beyond the list count as
    // 1.
    const float alpha =
        own.a * color.a * (index < std::ssize(characterAlphas) ? characterAlphas[index] : 1.0f);
    if (!isOutline)
        return {.color = own.WithAlpha(alpha)};

    // The width becomes a share of the em before it becomes texels: 1 at size 20 is 0.05, whatever
    // size the atlas holds.
    return {.color = outlineColor.WithAlpha(outlineColor.a * alpha),
            .dilation = std::min(outline / drawnSize, widestOutline) * ShapeAtlas::texelsPerEm};
}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::text).Shorthand();
    type.Field("font", &Label::font);
    type.Field("fontSize", &Label::fontSize).Range(0.01f, 1000.0f);
    type.Field("align", &Label::align);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("bold", &Label::bold);
    type.Field("richText", &Label::richText);
    type.Field("wraps", &Label::wraps);
    type.Field("truncates", &Label::truncates);
    type.Field("cutsInMiddle", &Label::cutsInMiddle);
    type.Field("autoSize", &Label::autoSize);
    type.Field("minFontSize", &Label::minFontSize).Range(0.01f, 1000.0f);
    type.Field("maxFontSize", &Label::maxFontSize);
    type.Field("outline", &Label::outline);
    type.Field("outlineColor", &Label::outlineColor);
    type.Method("SetText", &Label::SetText);
}

} // namespace Engine
