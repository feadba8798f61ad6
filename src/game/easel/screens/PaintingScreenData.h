/*
 * Gathers what a painting screen shows and the events by which it reports what the player does, in
 * one flow object. Flags, options and selections stand beside the events that belong to them,
 * grouped by canvas, brush, colour, canvas swapper and the end of a sitting.
 */
#pragma once

#include "framework/flow/FlowObject.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/screens/records/PaintingChoiceData.h"

namespace Marovane::Easel {

/// The fields that both painting screens have.
struct PaintingScreenData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(isInteractingWithSelectable);
    bool FLOW_FIELD(slowModeEnabled);
    bool FLOW_FIELD(showPinchGuide);
    bool FLOW_FIELD(showToolHighlight);

    // The canvas
    bool FLOW_FIELD(isEaselEmpty);
    // Counted in quarter turns, so 3 stands for 270 degrees.
    int FLOW_FIELD(rotIndex);
    bool FLOW_FIELD(canRotate);
    Event<> FLOW_FIELD(onRotateCanvas);
    bool FLOW_FIELD(showTrashButton);
    Event<> FLOW_FIELD(onTrash);

    // The brush
    std::vector<UI::BrushToolData> FLOW_FIELD(brushToolOptions);
    ExposedValueInt FLOW_FIELD(selectedBrushTool);
    Event<int> FLOW_FIELD(onBrushToolSelectionChange);
    UI::SliderData FLOW_FIELD(brushSizeSlider);
    bool FLOW_FIELD(isSizeSliderHeld);

    // The colour
    UI::TextOptions FLOW_FIELD(paletteOptions);
    int FLOW_FIELD(selectedPalette);
    bool FLOW_FIELD(canSwapPalette);
    std::vector<UI::ColorSelectData> FLOW_FIELD(colorOptions);
    ExposedValueInt FLOW_FIELD(selectedColor);
    Event<int> FLOW_FIELD(onSelectedColorChanged);

    // The canvas swapper
    bool FLOW_FIELD(showCanvasSwapperButton);
    Event<> FLOW_FIELD(onOpenCanvasSwapper);
    bool FLOW_FIELD(showCanvasSwapper);
    std::vector<UI::InventoryItemUIData> FLOW_FIELD(newCanvasOptions);
    // A field of its own, not worked out from newCanvasOptions, so whoever fills that list has to
    // keep the two in step.
    bool FLOW_FIELD(hasCanvasOptions);
    UI::SelectedIndexData FLOW_FIELD(selectedCanvas);
    Event<int> FLOW_FIELD(onNewCanvasOptionSelected);
    // Apart from showCanvasSwapper, since the swapper may be open while its choice is still
    // loading and cannot be confirmed.
    bool FLOW_FIELD(isCanvasSwapperConfirmInteractable);
    // Carries no index, so a handler has to read the choice from the selection.
    Event<> FLOW_FIELD(onConfirmNewCanvas);
    Event<> FLOW_FIELD(onCloseCanvasSwapper);
    Event<> FLOW_FIELD(onCanvasSwapperClickedOutside);

    // The end of a sitting
    bool FLOW_FIELD(canChangeName);
    UI::InputFieldData FLOW_FIELD(currentName);
    bool FLOW_FIELD(showConfirmButton);
    bool FLOW_FIELD(showConfirmAtOnceButton); ///< Instead of the one that asks for a name first.
    Event<> FLOW_FIELD(onOpenConfirmPopup);
    bool FLOW_FIELD(showExitButton);
    Event<> FLOW_FIELD(onExit);
};

} // namespace Marovane::Easel
