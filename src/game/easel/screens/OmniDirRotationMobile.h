#pragma once

#include "game/easel/screens/PaintingPanelMobileSpawner.h"

namespace Marovane::Easel {

/// Turns the phone's painting panel with the rotation control while the painting turns freely, and shows
/// that control only then.
class OmniDirRotationMobile final : public Component {
public:
    Handle<PaintingPanelMobileSpawner> mobilePaintingSpawner;
    Handle<Transform> canvasContainer; ///< Holds the painting.
    Handle<Transform> omniRotY;        ///< What the rotation control turns.
    Handle<Transform> rotaterJoystick; ///< The rotation control itself.

    static void Describe(TypeBuilder<OmniDirRotationMobile>& type);

private:
    void OnUpdate() override;

    bool settedActive = false; ///< Whether the control was shown, so that it is hidden once.
};

} // namespace Marovane::Easel
