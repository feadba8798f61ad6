/*
 * Drives the phone's painting screen, handing each new painting to the canvas's spawner as a
 * coroutine and keeping its handle so that the swap can be cut short.
 */
#include "game/easel/screens/PaintingInterfaceMobileUI.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/easel/screens/PaintingPanelMobileSpawner.h"

namespace Marovane::Easel {

void PaintingInterfaceMobileCanvas::Describe(TypeBuilder<PaintingInterfaceMobileCanvas>& type) {
    type.Base<InstantiatableCanvas>();
    type.Field("spawner", &PaintingInterfaceMobileCanvas::spawner).Required();
}

PaintingInterfaceMobileUI::PaintingInterfaceMobileUI()
    : InstantiatableUI(CachableAssets::PaintingInterfaceMobileCanvas,
                       {.hiding = UI::Hiding::DelayedQuietly, .isAnchored = true}) {}

void PaintingInterfaceMobileUI::Hide() {
    InstantiatableUI::Hide();
    // A swap still under way must not go on working on a screen that is being hidden.
    switching.Stop();
    Data().canvasPanelIsShowing = false;
}

// The rotation index goes unused here; only the free-turning flag reaches the spawner.
void PaintingInterfaceMobileUI::SetPaintCanvas(IParentable& painting, int, bool omniDirectional) {
    Data().isEaselEmpty = false;

    switching.Stop();
    switching = StartCoroutine(GetCanvas().spawner->SwitchCanvasMobile(&painting, omniDirectional));
}

} // namespace Marovane::Easel
