/*
 * Carries the state of a screen that lists canvases, replays the painting of one and saves its
 * picture. `ArtBookObjectData` holds what passes between the owner of the screen and its template,
 * `ArtBookCanvas` ties that record to a canvas, and `ArtBookUI` names the asset and the way it
 * hides. The list and the replay have a flag each, and nothing here keeps both from being set.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/screens/records/WriteFailureData.h"

namespace Marovane::UI {

struct ArtBookObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);

    // The list.
    bool FLOW_FIELD(artBookIsShowing);
    bool FLOW_FIELD(showCanvasSwapper);
    std::vector<InventoryItemUIData> FLOW_FIELD(newCanvasOptions);
    SelectedIndexData FLOW_FIELD(selectedCanvas);
    Event<int> FLOW_FIELD(onNewCanvasOptionSelected);
    Event<> FLOW_FIELD(onConfirmPreview);
    Event<> FLOW_FIELD(onCanvasSwapperClickOutside);
    Event<> FLOW_FIELD(onClose);

    // The replay.
    bool FLOW_FIELD(canvasViewerIsShowing);
    Ref<Texture> FLOW_FIELD(previewRender);
    // Counts down as the load goes on: with a quarter loaded it holds 0.75, and at 0 nothing is
    // left.
    float FLOW_FIELD(paintingLoadProgress); ///< The share that is still to come.
    Trigger<> FLOW_FIELD(paintingLoadProgressSnap);
    Event<> FLOW_FIELD(onPreviewClose);

    // Saving its picture.
    bool FLOW_FIELD(savingIsAvailable);
    bool FLOW_FIELD(savingIsDisabled);
    bool FLOW_FIELD(savingSucceeded);
    bool FLOW_FIELD(savingFailed);
    int FLOW_FIELD(savingFailure); ///< Why, as a WriteFailure: the note that it shows.
    Event<> FLOW_FIELD(onExportImage);
    Event<> FLOW_FIELD(triggerShowSaveImage); ///< Raised by the owner.
};

class ArtBookCanvas final : public InstantiatableCanvas<ArtBookObjectData> {};

class ArtBookUI final : public InstantiatableUI<ArtBookCanvas> {
public:
    // No `delay` is named, so the default of the options stands.
    ArtBookUI()
        : InstantiatableUI(CachableAssets::ArtBookCanvas,
                           {.hiding = Hiding::DelayedQuietly, .isAnchored = true}) {}
};

} // namespace Marovane::UI
