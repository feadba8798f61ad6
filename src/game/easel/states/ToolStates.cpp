/*
 * Lets the player pick brush, size and colour, and writes the choice into the painting state. The
 * size slider is the meeting point: scrolling moves only the slider, and the brush state's update
 * copies the slider into the tool on each run. Brush and colour choices arrive through display
 * events, while a change of palette is noticed by comparing indices in the update. Handlers are
 * added on entry and removed on exit, so the displays call these states only while they are
 * active.
 */
#include "game/easel/states/ToolStates.h"

#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"

namespace Marovane::Easel {

namespace {

constexpr float Hundredths = 100.0f;

/// A scroll counts by how far it goes along this.
const Vec2 growingDirection(0.70710677f);

// For three entries, -1 and 3 both become 0. An empty list also gives 0, which is no valid index
// there, so callers test for emptiness before they use it.
int WithinOrFirst(int index, std::size_t count) {
    return index >= 0 && index < static_cast<int>(count) ? index : 0;
}

} // namespace

// An authored start of 2 and length of 8 become 0.02 and 0.08, which is a range from 0.02 to 0.10.
RangeFloat SizeLimitsOf(const Painting::BrushConfig& brush) {
    return {brush.brushSizeLimits.start / Hundredths, brush.brushSizeLimits.length / Hundredths};
}

BrushToolSelectPaintingState::BrushToolSelectPaintingState(Ref<Items::BrushMappingContainer> brushes,
                                                           IBrushToolState& state, IBrushDisplay& display,
                                                           const IEaselPainterContext& painter,
                                                           SubInventoryId subInventory)
    : brushes(std::move(brushes)),
      state(state),
      display(display),
      painter(painter),
      subInventory(subInventory) {}

void BrushToolSelectPaintingState::Enter() {
    display.SetIsShowingBrushDisplay(true);
    OfferBrushes();

    // Added after the options are filled in, so that filling them cannot trigger the handler; the
    // first brush is then taken by hand.
    display.onBrushSelectionChanged.Add(this, &BrushToolSelectPaintingState::TakeSelectedBrush);
    TakeSelectedBrush();
}

void BrushToolSelectPaintingState::Exit() {
    display.SetIsShowingBrushDisplay(false);
    display.onBrushSelectionChanged.RemoveAllOf(*this);
}

void BrushToolSelectPaintingState::OfferBrushes() {
    const IInventory* pocket = Inject::Get<IInventoryDictionary>()->Find(painter.Author().Id(), subInventory);

    availableBrushes.clear();
    std::vector<UI::BrushToolData> options;
    for (const ItemStack stack : pocket ? pocket->GetIterator() : InventoryIterator()) {
        // Items that map to no brush are left out. Both lists grow together below, because the
        // display's index is used to look up availableBrushes.
        const Ref<Painting::BrushConfig> brush = brushes->FindConfig(stack.reference);
        if (!brush)
            continue;

        const Stringable name = Inject::Get<IItemDatabase>()->GetPlainData(stack.reference).Name();
        options.push_back({.name = brush->Name(), .toolDisplayName = name, .iconImage = brush->iconImage});
        availableBrushes.push_back(brush);
    }

    display.SetBrushOptions(std::move(options));
    display.SetSelectedBrushOption(WithinOrFirst(display.SelectedBrushOption(), availableBrushes.size()));
}

void BrushToolSelectPaintingState::TakeSelectedBrush() {
    // The outgoing brush's size has to be stored before SetBrush replaces it. Taking the same
    // brush again therefore gives back its current size.
    cachedSizes[state.Brush().Id()] = state.BrushSize();
    if (availableBrushes.empty())
        return state.SetBrush(std::make_unique<NullBrush>());

    const Painting::BrushConfig& brush = *availableBrushes.at(display.SelectedBrushOption());
    const RangeFloat limits = SizeLimitsOf(brush);
    // A brush without a stored size starts in the middle of its range: 0.02 + 0.5 * 0.08 = 0.06.
    // Otherwise try_emplace leaves the stored size alone and returns it.
    const float size = cachedSizes.try_emplace(brush.Id(), limits.start + 0.5f * limits.length).first->second;

    state.SetBrush(brush.CreateInstance());
    state.SetBrushSize(size);
    // The limits go first, so the new size does not meet those of the previous brush. The slider
    // must get the size too, or the next update would copy the old brush's size back into the
    // state.
    display.SetBrushSizeLimits(limits.Min(), limits.Max());
    display.SetBrushSize(size);
}

BrushScrollSizePaintingState::BrushScrollSizePaintingState(Painting::BrushList brushes,
                                                           const IBrushToolState& state,
                                                           IBrushDisplay& display)
    : sizeLimits(Painting::MapByBrushId(brushes, [](const auto& brush) { return SizeLimitsOf(*brush); })),
      state(state),
      display(display) {}

void BrushScrollSizePaintingState::Update(float) {
    const auto limits = sizeLimits.find(state.Brush().Id());
    const std::optional<Vec2> scroll = paintingInput->GetScrollWheelDirection();
    // A brush that was not in the list given to the constructor has no limits, and scrolling
    // leaves its size alone.
    if (limits == sizeLimits.end() || !scroll)
        return;

    // A scroll of (0, 1) adds about 0.0071, while (1, -1) cancels out. With an upper limit of
    // 0.10, going from 0.098 stops at 0.10.
    const float size = display.BrushSize() + glm::dot(*scroll, growingDirection) / Hundredths;
    display.SetBrushSize(Clamp(size, limits->second.Min(), limits->second.Max()));
}

ColorSelectPaintingState::ColorSelectPaintingState(std::vector<Ref<Items::IPalette>> palettes,
                                                   const IEaselPainterContext& painter, IColorState& state,
                                                   IColorDisplay& display)
    : palettes(std::move(palettes)), painter(painter), state(state), display(display) {}

void ColorSelectPaintingState::Enter() {
    // Filtering starts from the full list on each entry, so a palette that has become valid for
    // the author since the last one is offered.
    validPalettes = palettes;
    std::erase_if(validPalettes,
                  [&](const auto& palette) { return !palette->IsValidChoiceForAuthor(painter.Author()); });

    display.SetPaletteOptions(validPalettes);
    display.SetIsShowingColorDisplay(true);
    display.onColorSelectionChanged.Add(this, &ColorSelectPaintingState::TakeSelectedColor);
    ShowSelectedPalette();
}

void ColorSelectPaintingState::Update(float) {
    if (display.SelectedPaletteOption() != lastPaletteIndex)
        ShowSelectedPalette();
}

void ColorSelectPaintingState::Exit() {
    display.SetIsShowingColorDisplay(false);
    display.onColorSelectionChanged.RemoveAllOf(*this);
}

void ColorSelectPaintingState::ShowSelectedPalette() {
    lastPaletteIndex = Clamp(display.SelectedPaletteOption(), 0, static_cast<int>(validPalettes.size()) - 1);
    // Writing the clamped index back keeps the display equal to lastPaletteIndex. If they
    // differed, each update would show the palette anew.
    display.SetSelectedPaletteOption(lastPaletteIndex);

    // This span owns nothing, so the colours behind it must stay in place until another palette is
    // shown. It is set before the selection is read, which is checked against its size.
    activePalette = validPalettes.at(lastPaletteIndex)->Colors();
    display.SetColorOptions(activePalette);
    TakeSelectedColor();
}

void ColorSelectPaintingState::TakeSelectedColor() {
    const int index = WithinOrFirst(display.SelectedColorOption(), activePalette.size());
    display.SetSelectedColorOption(index);
    // An empty palette leaves the current paint unchanged.
    if (activePalette.empty())
        return;

    // The paint takes the swatch's linear channels and is made opaque, whatever alpha the swatch
    // has.
    const Color linear = activePalette[index].Linear();
    state.SetColor({.r = linear.r, .g = linear.g, .b = linear.b, .a = 1.0f});
}

} // namespace Marovane::Easel
