#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/objects/IParentable.h"
#include "game/contracts/ui/IPanelOrientation.h"

namespace Engine {
class Selectable;
}

namespace Marovane::Easel {

struct PaintingInterfaceMobileObjectData;

/// On the rectangle in which the phone's screen shows the painting. It keeps the painting as large as that
/// allows, and turned as it is on the easel.
class PaintingPanelMobileSpawner final : public Component, public IPanelOrientation {
public:
    Handle<Transform> canvasContainer; ///< Holds the painting. Its parent is what turns.
    Handle<GameObject> omniStick;      ///< Shown for a canvas that turns freely.
    Handle<Selectable> orientationHintButton;

    static void Describe(TypeBuilder<PaintingPanelMobileSpawner>& type);

    Routine SwitchCanvasMobile(Handle<IParentable> newPainting, bool omniDirectional);

    bool IsOmniDir() const { return isOmniDir; }
    bool IsVertical() const override;

private:
    void OnCreate() override;
    void Refit();
    PaintingInterfaceMobileObjectData& Data() const;

    Handle<IParentable> painting;
    bool isOmniDir = false;

    // What the painting was last fitted to.
    Vec2 fittedRoom{0.0f};
    std::optional<int> fittedRotIndex;
};

} // namespace Marovane::Easel
