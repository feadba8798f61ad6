/*
 * Declares the phone's painting screen in three layers: the data it shows, the canvas component
 * that carries that data and the spawner, and the UI class that other code calls. SetPaintCanvas
 * passes a painting through the canvas to the spawner.
 */
#pragma once

#include "game/easel/screens/PaintingScreenData.h"
#include "game/screens/InstantiatableUI.h"

namespace Marovane::Easel {

// A forward declaration is enough for the handle below; the source file that calls the spawner
// includes its full type.
class PaintingPanelMobileSpawner;

struct PaintingInterfaceMobileObjectData : PaintingScreenData {
    bool FLOW_FIELD(portraitMode);
    bool FLOW_FIELD(canvasPanelIsShowing);
    bool FLOW_FIELD(showOmniRotater);
    bool FLOW_FIELD(showPaletteSwapperButton);
    bool FLOW_FIELD(showPaletteHighlight);

    int FLOW_FIELD(money);
    Trigger<int> FLOW_FIELD(setMoney);

    bool FLOW_FIELD(rotateHintIsShowing);
    Event<> FLOW_FIELD(onShowRotationHint);
    Event<> FLOW_FIELD(onHideRotationHint);

    bool FLOW_FIELD(toolPanelIsShowing);
    Event<> FLOW_FIELD(onToggleShowToolPanel);
    Event<> FLOW_FIELD(onClickOutsideToolPanel);
};

class PaintingInterfaceMobileCanvas final : public InstantiatableCanvas<PaintingInterfaceMobileObjectData> {
public:
    PaintingInterfaceMobileCanvas() { disableDelay = 5.0f; }

    Handle<PaintingPanelMobileSpawner> spawner;

    static void Describe(TypeBuilder<PaintingInterfaceMobileCanvas>& type);
};

class PaintingInterfaceMobileUI final : public UI::InstantiatableUI<PaintingInterfaceMobileCanvas> {
public:
    PaintingInterfaceMobileUI();

    void Hide() override;
    void SetPaintCanvas(IParentable& painting, int rotIndex, bool omniDirectional);

private:
    // The latest swap, kept so that the next SetPaintCanvas or Hide can stop it.
    RoutineHandle switching;
};

} // namespace Marovane::Easel
