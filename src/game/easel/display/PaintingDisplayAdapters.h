/*
 * Puts one display interface in front of two painting screens, so the painting logic need not know
 * which is in use. The base owns the screen and reads and writes the data that both share through
 * a reference, while each derived adapter creates its concrete screen, hands it to the base
 * constructor and reaches its special data through ScreenAs(). State lives in the screen's data,
 * not in the adapter, so getters see what the player has changed as well as what was set.
 */
#pragma once

#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/easel/screens/PaintingInterfaceUI.h"

namespace Marovane::Easel {

/// Owns a painting screen, and maps what the two screens have in common onto its data.
class PaintingDisplayAdapter : public IPaintingDisplayAdapter, public Trackable {
public:
    bool IsShowing() const override { return screen->IsShowing(); }
    void Show() override { screen->Show(); }
    void Hide() override { screen->Hide(); }
    // Disposes of the screen but does not release it; the object itself lives until the adapter is
    // destroyed.
    void Dispose() override { screen->Dispose(); }

    void SetBrushOptions(std::vector<UI::BrushToolData> options) override;
    int SelectedBrushOption() const override { return data.selectedBrushTool.value; }
    void SetSelectedBrushOption(int index) override { data.selectedBrushTool.value = index; }
    void SetBrushSizeLimits(float min, float max) override;
    float BrushSize() const override { return data.brushSizeSlider.value; }
    void SetBrushSize(float size) override { data.brushSizeSlider.value = size; }
    bool IsBrushSizeSliderHeld() const override { return data.isSizeSliderHeld; }

    void SetColorOptions(std::span<const Color> colors) override;
    int SelectedColorOption() const override { return data.selectedColor.value; }
    void SetSelectedColorOption(int index) override { data.selectedColor.value = index; }
    void SetPaletteOptions(std::span<const Ref<Items::IPalette>> palettes) override;
    int SelectedPaletteOption() const override { return data.selectedPalette; }
    void SetSelectedPaletteOption(int index) override { data.selectedPalette = index; }

    void SetCanvasOptions(std::vector<UI::InventoryItemUIData> options) override;
    // A view of the screen's own list, for changing items in place. SetCanvasOptions() replaces
    // that list, so a span taken earlier must not be used after it.
    std::span<UI::InventoryItemUIData> EditCanvasOptions() override { return data.newCanvasOptions; }
    int SelectedCanvasOption() const override { return data.selectedCanvas.index; }
    void SetSelectedCanvasOption(int index) override { data.selectedCanvas.index = index; }
    void SetIsCanvasSwapperConfirmInteractable(bool isInteractable) override;
    // Only sets the flag. The standard adapter overrides the pair, because there other controls
    // change together with the swapper.
    void ShowCanvasSwapper() override { data.showCanvasSwapper = true; }
    void HideCanvasSwapper() override { data.showCanvasSwapper = false; }

    // Refers to the string in the screen's data, so a caller who keeps the reference sees later
    // edits; copy it to hold on to a name.
    const std::string& CurrentName() const override { return data.currentName.stringValue; }
    void SetCurrentName(std::string name) override { data.currentName.stringValue = std::move(name); }

    bool IsInteractingWithUI() const override;
    bool IsSlowMode() const override { return data.slowModeEnabled; }
    void SetIsSlowMode(bool isSlow) override { data.slowModeEnabled = isSlow; }
    int RotationIndex() const override { return data.rotIndex; }
    void SetRotationIndex(int index) override { data.rotIndex = index; }
    /// A painting in the town keeps its name, so its button confirms without asking for one.
    void SetIsShowingConfirmButton(bool isShowing) override {
        // The same split as in Connect(): true lights exactly one of the two buttons, and false
        // puts out both.
        data.showConfirmButton = isShowing && !presentation.showWorldPaintingToolPanel;
        data.showConfirmAtOnceButton = isShowing && presentation.showWorldPaintingToolPanel;
    }
    void ShowEmptyEasel() override { data.isEaselEmpty = true; }

    // Neither screen has a switch for these.
    void SetIsShowingExitButton(bool isShowing) override;
    void SetIsShowingBrushDisplay(bool isShowing) override;
    void SetIsShowingColorDisplay(bool isShowing) override;

protected:
    // Takes the concrete screen type because the data reference comes from that type's Data(),
    // before the pointer is stored as a plain ScreenController. Moving the pointer does not move
    // the screen, so the reference stays good.
    template<class Screen>
    PaintingDisplayAdapter(std::unique_ptr<Screen> ownScreen,
                           const PaintingUIPresentationConfig& presentation)
        : data(ownScreen->Data()), screen(std::move(ownScreen)), presentation(presentation) {
        Connect();
    }

    // The cast is unchecked: a derived adapter must name the very screen type that it gave to the
    // constructor. It is const yet returns a mutable screen, which lets the const Data() helpers
    // serve getters and setters alike.
    template<class Screen>
    Screen& ScreenAs() const {
        return static_cast<Screen&>(*screen);
    }

private:
    void Connect();
    void OfferHeardButtons();

    // Must stay declared ahead of the screen. Members are initialised in this order, and the
    // constructor reads Data() from the pointer that the screen member then takes; the other way
    // round it would read through an emptied pointer.
    PaintingScreenData& data;
    std::unique_ptr<UI::ScreenController> screen;
    // Held by value, since OfferHeardButtons() and SetIsShowingConfirmButton() still read it long
    // after construction.
    PaintingUIPresentationConfig presentation;
};

/// The screen that is played: for touch, in either orientation.
class MobilePaintingDisplayAdapter final : public PaintingDisplayAdapter {
public:
    explicit MobilePaintingDisplayAdapter(const PaintingUIPresentationConfig& presentation);

    void SetPaintCanvas(IParentable& canvas, int rotIndex, bool omniDirectional) override;
    // Reports the flag that the handlers in the constructor flip, so it follows the player's taps
    // without any call from outside.
    bool IsBrushSelectionPanelOpen() const override { return Data().toolPanelIsShowing; }
    void SetPortraitMode(bool isPortrait) override { Data().portraitMode = isPortrait; }
    void SetIsPinchTutorialShowing(bool isShowing) override { Data().showPinchGuide = isShowing; }
    void SetShowNewBrushHint(bool isShowing) override { Data().showToolHighlight = isShowing; }
    void SetShowPaletteHint(bool isShowing) override { Data().showPaletteHighlight = isShowing; }
    void SetMoney(int money) override { Data().money = money; }
    void SnapMoney(int money) override;

private:
    // Hands out the phone screen's full data, including the fields that the base's shared
    // reference cannot reach.
    PaintingInterfaceMobileObjectData& Data() const { return ScreenAs<PaintingInterfaceMobileUI>().Data(); }
};

/// The screen for pointer and gamepad. Its brushes are always in view, and it shows no hints and no money.
class StandardPaintingDisplayAdapter final : public PaintingDisplayAdapter {
public:
    explicit StandardPaintingDisplayAdapter(const PaintingUIPresentationConfig& presentation);

    void SetPaintCanvas(IParentable& canvas, int rotIndex, bool omniDirectional) override;
    // Says false because there is no panel to open or close here, not because the brushes are
    // hidden.
    bool IsBrushSelectionPanelOpen() const override { return false; }
    void SetPortraitMode(bool) override {}
    void ShowCanvasSwapper() override;
    // Goes through the same helper as ShowCanvasSwapper(), so the controls changed on opening are
    // changed back on closing. The badge is left alone.
    void HideCanvasSwapper() override { SetSwapperOpen(false); }
    void SetNonTemplateCountMax(int count, int max) override;
    void ShowUnviewedCanvases(int count) override;

private:
    PaintingInterfaceObjectData& Data() const { return ScreenAs<PaintingInterfaceUI>().Data(); }
    void SetSwapperOpen(bool isOpen);
};

} // namespace Marovane::Easel
