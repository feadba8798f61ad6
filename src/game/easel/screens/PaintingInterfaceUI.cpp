/*
 * Drives the standard painting screen, putting the painting's state into the screen data and
 * leaving the swap itself to a spawner coroutine.
 */
#include "game/easel/screens/PaintingInterfaceUI.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/easel/screens/PaintingPanelSpawner.h"

namespace Marovane::Easel {

void PaintingInterfaceCanvas::Describe(TypeBuilder<PaintingInterfaceCanvas>& type) {
    type.Base<InstantiatableCanvas>();
    type.Field("spawner", &PaintingInterfaceCanvas::spawner).Required();
}

PaintingInterfaceUI::PaintingInterfaceUI()
    : InstantiatableUI(CachableAssets::PaintingInterfaceCanvas,
                       {.hiding = UI::Hiding::DelayedQuietly, .isAnchored = true}) {}

void PaintingInterfaceUI::SetPaintCanvas(IParentable& painting, int rotIndex, bool omniDirectional) {
    Data().isEaselEmpty = false;
    Data().rotIndex = rotIndex;

    // An unfinished swap is stopped first, so that two never work on the panel together and the
    // latest painting wins.
    switching.Stop();
    switching = StartCoroutine(GetCanvas().spawner->SwitchCanvas(&painting, rotIndex, omniDirectional));
}

} // namespace Marovane::Easel
