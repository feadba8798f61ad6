/*
 * Finds the main camera on demand, and raises onCameraChanged when the alias changes provider.
 */
#include "game/contracts/ui/IUIEventCamera.h"

#include "engine/graphics/Camera.h"

namespace Marovane {

Camera* DefaultUIEventCamera::Current() {
    // Looks the camera up again once the handle no longer holds one.
    if (!main)
        main = Camera::Main();
    return main.Get();
}

void UIEventCameraAlias::OnInstanceChanged(IUIEventCamera* oldInstance, IUIEventCamera* newInstance) {
    StatefulAlias::OnInstanceChanged(oldInstance, newInstance);
    onCameraChanged.Raise(newInstance ? newInstance->Current() : nullptr);
}

} // namespace Marovane
