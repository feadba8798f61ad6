#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HoldsItsPlace.h"
#include "game/contracts/objects/IParentable.h"
#include "game/contracts/ui/IPanelOrientation.h"

namespace Engine {
class Selectable;
}

namespace Marovane::Easel {

struct PaintingInterfaceMobileObjectData;

/// On the rectangle in which the phone's screen shows the painting. It keeps the painting as large as that
/// allows, and turned as it is on the easel.
///
/// The container's parent lies a quarter turned for an upright painting, so that it takes the display's long
/// side. A phone's display turns with the phone in the player's hands; a window does not, so the parent above
/// that one takes the rest of the turn that the painting keeps, and the screen shows it as the easel does.
class PaintingPanelMobileSpawner final : public Component, public IPanelOrientation {
public:
    Handle<Transform> canvasContainer; ///< Holds the painting. Its parent and grandparent turn.
    Handle<GameObject> omniStick;      ///< Shown for a canvas that turns freely.
    Handle<GameObject>
        mainOrientationSprite; ///< The orientation hint, for a canvas that turns with the display.
    Handle<GameObject> lockedOrientationSprite; ///< The same, for one that turns freely.
    Handle<Selectable> orientationHintButton;
    Handle<Animator> landscapePortraitAnim; ///< Told "omniDir".
    /// In points, kept between the painting and a place that another screen holds at the room's top left corner,
    /// as the feed's button, behind which a bid that comes in while the player paints waits folded. The painting
    /// moves down or aside of that place, where it would otherwise reach it.
    float gapToScreens = 8.0f;

    static void Describe(TypeBuilder<PaintingPanelMobileSpawner>& type);

    Routine SwitchCanvasMobile(Handle<IParentable> newPainting, bool omniDirectional);

    bool IsOmniDir() const { return isOmniDir; }
    bool IsVertical() const override { return isVertical; }
    void SetVertical(bool value) { isVertical = value; }

private:
    void OnCreate() override;
    void Refit();
    Vec2 CornerInRoom() const;
    int KeptRotIndex() const;
    PaintingInterfaceMobileObjectData& Data() const;

    Handle<IParentable> painting;
    bool isOmniDir = false;
    bool isVertical = false;

    // What the painting was last fitted to.
    Vec2 fittedRoom{0.0f};
    Vec2 fittedCorner{0.0f};
    mutable std::vector<HoldsItsPlace::Place>
        held;                              ///< Kept from frame to frame, so that a frame allocates nothing.
    std::optional<int> fittedDisplayIndex; ///< Turning the display changes the painting's turn.
};

} // namespace Marovane::Easel
