#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "framework/flow/InstantiatableUIBase.h"
#include "game/contracts/objects/IParentable.h"
#include "game/items/tools/Palettes.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/screens/records/PaintingChoiceData.h"

// The painting screen as the states see it. Each is given only the parts that it needs.

namespace Marovane::Easel {

class IBrushDisplay {
public:
    virtual ~IBrushDisplay() = default;

    Event<> onBrushSelectionChanged;

    virtual void SetBrushOptions(std::vector<UI::BrushToolData> options) = 0;
    virtual int SelectedBrushOption() const = 0;
    virtual void SetSelectedBrushOption(int index) = 0;

    /// Sizes are radii, in canvas units.
    virtual void SetBrushSizeLimits(float min, float max) = 0;
    virtual float BrushSize() const = 0;
    virtual void SetBrushSize(float size) = 0;

    virtual bool IsBrushSizeSliderHeld() const = 0;
    virtual bool IsBrushSelectionPanelOpen() const = 0;
    virtual void SetIsShowingBrushDisplay(bool isShowing) = 0;
};

class IColorDisplay {
public:
    virtual ~IColorDisplay() = default;

    Event<> onColorSelectionChanged;

    virtual void SetColorOptions(std::span<const Color> colors) = 0;
    virtual int SelectedColorOption() const = 0;
    virtual void SetSelectedColorOption(int index) = 0;

    virtual void SetPaletteOptions(std::span<const Ref<Items::IPalette>> palettes) = 0;
    virtual int SelectedPaletteOption() const = 0;
    virtual void SetSelectedPaletteOption(int index) = 0;

    virtual void SetIsShowingColorDisplay(bool isShowing) = 0;
};

/// Its button shows while somebody listens, if the mode has one.
class IExitDisplay {
public:
    virtual ~IExitDisplay() = default;

    Event<> onExit;

    virtual void SetIsShowingExitButton(bool isShowing) = 0;
};

class IConfirmDisplay {
public:
    virtual ~IConfirmDisplay() = default;

    Event<> onConfirm;

    virtual void SetIsShowingConfirmButton(bool isShowing) = 0;
};

class ICanvasSwapperDisplay {
public:
    virtual ~ICanvasSwapperDisplay() = default;

    Event<> onCanvasSwapperOpened;
    Event<> onCanvasOptionSelected;
    Event<> onCanvasOptionConfirm;
    Event<> onCanvasOptionCancel;

    virtual void SetCanvasOptions(std::vector<UI::InventoryItemUIData> options) = 0;

    /// The options on show, to be changed in place.
    virtual std::span<UI::InventoryItemUIData> EditCanvasOptions() = 0;
    virtual int SelectedCanvasOption() const = 0;
    virtual void SetSelectedCanvasOption(int index) = 0;
    virtual void SetIsCanvasSwapperConfirmInteractable(bool isInteractable) = 0;

    virtual void ShowCanvasSwapper() = 0;
    virtual void HideCanvasSwapper() = 0;

    // The phone's screen has no place for these two.
    virtual void SetNonTemplateCountMax(int /*count*/, int /*max*/) {}
    virtual void ShowUnviewedCanvases(int /*count*/) {}
};

/// Its button shows while somebody listens. The screen has asked the player twice by the time of the event.
class ITrashDisplay {
public:
    virtual ~ITrashDisplay() = default;

    Event<> onTrash;
};

class INameDisplay {
public:
    virtual ~INameDisplay() = default;

    virtual const std::string& CurrentName() const = 0;
    virtual void SetCurrentName(std::string name) = 0;
};

class IInteractionDisplay {
public:
    virtual ~IInteractionDisplay() = default;

    /// The present press belongs to a control, and must not paint.
    virtual bool IsInteractingWithUI() const = 0;
};

class ISlowModeToggleDisplay {
public:
    virtual ~ISlowModeToggleDisplay() = default;

    virtual bool IsSlowMode() const = 0;
    virtual void SetIsSlowMode(bool isSlow) = 0;
};

class ICanvasDisplay {
public:
    virtual ~ICanvasDisplay() = default;

    /// The screen must be showing.
    virtual void SetPaintCanvas(IParentable& canvas, int rotIndex, bool omniDirectional) = 0;

    /// Tells the player that there is nothing to paint on, until the next SetPaintCanvas.
    virtual void ShowEmptyEasel() = 0;
};

class ICanvasRotationDisplay {
public:
    virtual ~ICanvasRotationDisplay() = default;

    Event<> onRotate;

    /// Quarter turns anticlockwise, from 0 to 3, as the painting stores them.
    virtual int RotationIndex() const = 0;
    virtual void SetRotationIndex(int index) = 0;
    virtual void SetPortraitMode(bool isPortrait) = 0;
};

class ITutorialDisplay {
public:
    virtual ~ITutorialDisplay() = default;

    virtual void SetIsPinchTutorialShowing(bool /*isShowing*/) {}
};

class IHintsDisplay {
public:
    virtual ~IHintsDisplay() = default;

    Event<> onToggleShowToolPanel;

    virtual int SelectedPaletteOption() const = 0;
    virtual void SetShowNewBrushHint(bool /*isShowing*/) {}
    virtual void SetShowPaletteHint(bool /*isShowing*/) {}
};

class IMoneyDisplay {
public:
    virtual ~IMoneyDisplay() = default;

    /// The counter runs to the first, and jumps to the second.
    virtual void SetMoney(int /*money*/) {}
    virtual void SnapMoney(int /*money*/) {}
};

/// One painting screen, whole.
class IPaintingDisplayAdapter : public IDisplayable,
                                public IBrushDisplay,
                                public IColorDisplay,
                                public IExitDisplay,
                                public IConfirmDisplay,
                                public ICanvasSwapperDisplay,
                                public ITrashDisplay,
                                public INameDisplay,
                                public IInteractionDisplay,
                                public ISlowModeToggleDisplay,
                                public ICanvasDisplay,
                                public ICanvasRotationDisplay,
                                public ITutorialDisplay,
                                public IHintsDisplay,
                                public IMoneyDisplay {
public:
    int SelectedPaletteOption() const override = 0;
};

/// Which controls a mode offers. Each screen reads the flags that it has a control for.
struct PaintingUIPresentationConfig {
    bool showCanvasSwapper = false;
    bool showCanvasRotator = false;
    bool showConfirmButton = false;
    bool showExitButton = false;
    bool showPaletteSwapper = false;
    bool showNameInput = false;
    bool showScreenCanvas = false;
    bool showWorldPaintingToolPanel = false;
    bool showOmniRotater = false;

    static void Describe(TypeBuilder<PaintingUIPresentationConfig>& type) {
        type.Field("showCanvasSwapper", &PaintingUIPresentationConfig::showCanvasSwapper);
        type.Field("showCanvasRotator", &PaintingUIPresentationConfig::showCanvasRotator);
        type.Field("showConfirmButton", &PaintingUIPresentationConfig::showConfirmButton);
        type.Field("showExitButton", &PaintingUIPresentationConfig::showExitButton);
        type.Field("showPaletteSwapper", &PaintingUIPresentationConfig::showPaletteSwapper);
        type.Field("showNameInput", &PaintingUIPresentationConfig::showNameInput);
        type.Field("showScreenCanvas", &PaintingUIPresentationConfig::showScreenCanvas);
        type.Field("showWorldPaintingToolPanel", &PaintingUIPresentationConfig::showWorldPaintingToolPanel);
        type.Field("showOmniRotater", &PaintingUIPresentationConfig::showOmniRotater);
    }
};

} // namespace Marovane::Easel
