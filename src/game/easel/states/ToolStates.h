#pragma once

#include "game/contracts/input/IPaintingInput.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"
#include "game/items/tools/BrushMappingContainer.h"
#include "game/painting/brushes/BrushConfig.h"

// The states in which the player chooses a brush, its size and a colour.

namespace Marovane::Easel {

/// Of the radius, in canvas units. A brush is authored in hundredths of them.
RangeFloat SizeLimitsOf(const Painting::BrushConfig& brush);

/// Offers the brushes of one pocket, and puts the chosen one into the painter's hand at its last size.
class BrushToolSelectPaintingState final : public IFSMState, public Trackable {
public:
    BrushToolSelectPaintingState(Ref<Items::BrushMappingContainer> brushes, IBrushToolState& state,
                                 IBrushDisplay& display, const IEaselPainterContext& painter,
                                 SubInventoryId subInventory);

    void Enter() override;
    void Update(float) override { state.SetBrushSize(display.BrushSize()); }
    void Exit() override;

private:
    void OfferBrushes();
    void TakeSelectedBrush();

    Ref<Items::BrushMappingContainer> brushes;
    IBrushToolState& state;
    IBrushDisplay& display;
    const IEaselPainterContext& painter;
    SubInventoryId subInventory;

    std::vector<Ref<Painting::BrushConfig>> availableBrushes;
    std::map<BrushId, float> cachedSizes;
};

/// Moves the size slider with a pinch or the wheel.
class BrushScrollSizePaintingState final : public IFSMState {
public:
    BrushScrollSizePaintingState(Painting::BrushList brushes, const IBrushToolState& state,
                                 IBrushDisplay& display);

    void Update(float delta) override;

private:
    std::map<BrushId, RangeFloat> sizeLimits;
    const IBrushToolState& state;
    IBrushDisplay& display;
    InjectReference<IPaintingInput> paintingInput;
};

/// Offers the painter's palettes, and makes the chosen swatch the paint.
class ColorSelectPaintingState final : public IFSMState, public Trackable {
public:
    ColorSelectPaintingState(std::vector<Ref<Items::IPalette>> palettes, const IEaselPainterContext& painter,
                             IColorState& state, IColorDisplay& display);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    void ShowSelectedPalette();
    void TakeSelectedColor();

    std::vector<Ref<Items::IPalette>> palettes;
    const IEaselPainterContext& painter;
    IColorState& state;
    IColorDisplay& display;

    std::vector<Ref<Items::IPalette>> validPalettes; ///< Never empty: the fallback is valid when no other is.
    std::span<const Color> activePalette;
    int lastPaletteIndex = 0;
};

} // namespace Marovane::Easel
