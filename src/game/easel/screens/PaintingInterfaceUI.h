/*
 * Declares the standard painting screen as screen data, a canvas component holding the spawner,
 * and the UI class that joins them. SetPaintCanvas writes to the data and starts the spawner's
 * swap.
 */
#pragma once

#include "game/easel/screens/PaintingScreenData.h"
#include "game/screens/InstantiatableUI.h"

namespace Marovane::Easel {

class PaintingPanelSpawner;

struct PaintingInterfaceObjectData : PaintingScreenData {
    bool FLOW_FIELD(showWorldPaintingToolPanel);
    bool FLOW_FIELD(showScreenCanvas);
    bool FLOW_FIELD(showCanvasRotator);
    bool FLOW_FIELD(showNameInput);
    bool FLOW_FIELD(showPaletteSwapper);
    Event<> FLOW_FIELD(swapLeft);
    Event<> FLOW_FIELD(swapRight);

    bool FLOW_FIELD(showUnviewedCanvases);
    int FLOW_FIELD(unviewedCanvases);
    int FLOW_FIELD(limitCount);
    int FLOW_FIELD(limitMax);
};

class PaintingInterfaceCanvas final : public InstantiatableCanvas<PaintingInterfaceObjectData> {
public:
    Handle<PaintingPanelSpawner> spawner;

    static void Describe(TypeBuilder<PaintingInterfaceCanvas>& type);
};

class PaintingInterfaceUI final : public UI::InstantiatableUI<PaintingInterfaceCanvas> {
public:
    PaintingInterfaceUI();

    // Here rotIndex counts: it goes both into the screen data and to the spawner.
    void SetPaintCanvas(IParentable& painting, int rotIndex, bool omniDirectional);

private:
    // Replaced on each SetPaintCanvas, after the routine it held is stopped.
    RoutineHandle switching;
};

} // namespace Marovane::Easel
