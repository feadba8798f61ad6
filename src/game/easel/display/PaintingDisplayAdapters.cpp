/*
 * Translates between the painting logic's display calls and the data objects of the two screens.
 * Setters write into the screen's data, and screen events come back as the adapter's own events,
 * wired once by Connect() during construction. Some buttons depend on whether anyone listens to
 * their event, which is checked at the start of each frame. The derived adapters then add the
 * flags and handlers that only their own screen has.
 */
#include "game/easel/display/PaintingDisplayAdapters.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Marovane::Easel {

// Called from the base constructor, so it may touch only base members: the derived adapter does
// not exist yet.
void PaintingDisplayAdapter::Connect() {
    data.showCanvasSwapperButton = presentation.showCanvasSwapper;
    // The two confirm buttons exclude each other. With showConfirmButton on, the world tool panel
    // selects the button that confirms at once, and without that panel the popup button is used;
    // with it off, neither shows.
    data.showConfirmButton = presentation.showConfirmButton && !presentation.showWorldPaintingToolPanel;
    data.showConfirmAtOnceButton = presentation.showConfirmButton && presentation.showWorldPaintingToolPanel;

    // The index sent by the screen is dropped here and in the next two handlers. Listeners read it
    // back through SelectedBrushOption() and its counterparts.
    data.onBrushToolSelectionChange.Add(this, [this](int) { onBrushSelectionChanged.Raise(); });
    data.onSelectedColorChanged.Add(this, [this](int) { onColorSelectionChanged.Raise(); });
    data.onNewCanvasOptionSelected.Add(this, [this](int) { onCanvasOptionSelected.Raise(); });
    data.onOpenConfirmPopup.Forward(onConfirm);
    data.onOpenCanvasSwapper.Forward(onCanvasSwapperOpened);
    data.onConfirmNewCanvas.Forward(onCanvasOptionConfirm);
    data.onCloseCanvasSwapper.Forward(onCanvasOptionCancel);
    // A click outside the swapper raises the same cancel event as its close button, so listeners
    // cannot tell them apart.
    data.onCanvasSwapperClickedOutside.Forward(onCanvasOptionCancel);
    data.onRotateCanvas.Forward(onRotate);
    data.onExit.Forward(onExit);
    data.onTrash.Forward(onTrash);

    // Checked every frame because listeners can only subscribe once the constructor has returned,
    // and may come or go later.
    FrameLoop::On(FramePhase::Begin).Add(this, &PaintingDisplayAdapter::OfferHeardButtons);
}

// A button is offered only while its event has a listener, so none is shown that would do nothing.
// Exit also needs the presentation to allow it.
void PaintingDisplayAdapter::OfferHeardButtons() {
    data.showExitButton = presentation.showExitButton && onExit.HasListeners();
    data.showTrashButton = onTrash.HasListeners();
    data.canRotate = onRotate.HasListeners();
}

void PaintingDisplayAdapter::SetBrushOptions(std::vector<UI::BrushToolData> options) {
    data.brushToolOptions = std::move(options);
}

void PaintingDisplayAdapter::SetBrushSizeLimits(float min, float max) {
    data.brushSizeSlider.min = min;
    data.brushSizeSlider.max = max;
}

void PaintingDisplayAdapter::SetColorOptions(std::span<const Color> colors) {
    data.colorOptions.clear();
    for (const Color& color : colors)
        data.colorOptions.push_back({.color = color});
}

void PaintingDisplayAdapter::SetPaletteOptions(std::span<const Ref<Items::IPalette>> palettes) {
    std::vector<Stringable> names;
    for (const Ref<Items::IPalette>& palette : palettes)
        names.push_back(palette->DisplayName());

    data.paletteOptions = std::move(names);
    // Swapping needs at least two palettes: one palette gives false, two give true.
    data.canSwapPalette = palettes.size() > 1;
}

void PaintingDisplayAdapter::SetCanvasOptions(std::vector<UI::InventoryItemUIData> options) {
    // Must be read before the move below, after which the options can no longer be relied on to
    // hold their items.
    data.hasCanvasOptions = !options.empty();
    data.newCanvasOptions = std::move(options);
}

void PaintingDisplayAdapter::SetIsCanvasSwapperConfirmInteractable(bool isInteractable) {
    data.isCanvasSwapperConfirmInteractable = isInteractable;
}

bool PaintingDisplayAdapter::IsInteractingWithUI() const {
    return data.isInteractingWithSelectable || data.isSizeSliderHeld;
}

void PaintingDisplayAdapter::SetIsShowingExitButton(bool) {
    Log::Info("Setting bool for exit button in UI - coming soon.");
}

void PaintingDisplayAdapter::SetIsShowingBrushDisplay(bool) {
    Log::Info("Setting bool for Brush Display in UI - coming soon.");
}

void PaintingDisplayAdapter::SetIsShowingColorDisplay(bool) {
    Log::Info("Setting bool for Color Display panel in UI - coming soon.");
}

// The base constructor has already taken the screen and run Connect(), so Data() is usable here.
// The handlers keep a reference to the phone data and therefore must not run after the screen is
// gone. The tool panel and the rotation hint are opened and closed right here, so the painting
// logic need not answer those events for the screen to react.
MobilePaintingDisplayAdapter::MobilePaintingDisplayAdapter(const PaintingUIPresentationConfig& presentation)
    : PaintingDisplayAdapter(std::make_unique<PaintingInterfaceMobileUI>(), presentation) {
    PaintingInterfaceMobileObjectData& phone = Data();
    phone.showOmniRotater = presentation.showOmniRotater;
    phone.showPaletteSwapperButton = presentation.showPaletteSwapper;

    phone.onToggleShowToolPanel.Add(this, [&phone] { phone.toolPanelIsShowing = !phone.toolPanelIsShowing; });
    phone.onToggleShowToolPanel.Forward(onToggleShowToolPanel);
    phone.onClickOutsideToolPanel.Add(this, [&phone] { phone.toolPanelIsShowing = false; });
    phone.onShowRotationHint.Add(this, [&phone] { phone.rotateHintIsShowing = true; });
    phone.onHideRotationHint.Add(this, [&phone] { phone.rotateHintIsShowing = false; });
}

void MobilePaintingDisplayAdapter::SetPaintCanvas(IParentable& canvas, int rotIndex, bool omniDirectional) {
    ScreenAs<PaintingInterfaceMobileUI>().SetPaintCanvas(canvas, rotIndex, omniDirectional);
}

// Writes the amount as SetMoney() does and also hands it to setMoney, which SetMoney() leaves
// alone.
void MobilePaintingDisplayAdapter::SnapMoney(int money) {
    Data().money = money;
    Data().setMoney.Set(money);
}

StandardPaintingDisplayAdapter::StandardPaintingDisplayAdapter(
    const PaintingUIPresentationConfig& presentation)
    : PaintingDisplayAdapter(std::make_unique<PaintingInterfaceUI>(), presentation) {
    Data().showCanvasRotator = presentation.showCanvasRotator;
    Data().showPaletteSwapper = presentation.showPaletteSwapper;
    Data().showNameInput = presentation.showNameInput;
    Data().showScreenCanvas = presentation.showScreenCanvas;
    Data().showWorldPaintingToolPanel = presentation.showWorldPaintingToolPanel;
}

void StandardPaintingDisplayAdapter::SetPaintCanvas(IParentable& canvas, int rotIndex, bool omniDirectional) {
    ScreenAs<PaintingInterfaceUI>().SetPaintCanvas(canvas, rotIndex, omniDirectional);
}

// Opening the swapper counts as having seen the new canvases, so the badge and its number are
// cleared together.
void StandardPaintingDisplayAdapter::ShowCanvasSwapper() {
    Data().showUnviewedCanvases = false;
    Data().unviewedCanvases = 0;
    SetSwapperOpen(true);
}

void StandardPaintingDisplayAdapter::SetSwapperOpen(bool isOpen) {
    Data().showCanvasRotator = !isOpen;
    Data().showCanvasSwapperButton = !isOpen;
    Data().showConfirmButton = !isOpen;
    Data().showCanvasSwapper = isOpen;
}

void StandardPaintingDisplayAdapter::SetNonTemplateCountMax(int count, int max) {
    Data().limitCount = count;
    Data().limitMax = max;
}

void StandardPaintingDisplayAdapter::ShowUnviewedCanvases(int count) {
    // A count below 1 is ignored and does not clear the badge: after 3, a call with 0 still shows
    // 3. Only ShowCanvasSwapper() takes it away.
    if (count < 1)
        return;

    Data().unviewedCanvases = count;
    Data().showUnviewedCanvases = true;
}

} // namespace Marovane::Easel
