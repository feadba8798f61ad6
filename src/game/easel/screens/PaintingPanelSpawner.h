#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Routine.h"
#include "engine/scene/Template.h"
#include "game/contracts/objects/IParentable.h"

namespace Engine {
class RectTransform;
class Selectable;
} // namespace Engine

namespace Marovane::UI {
class InvokeButtonInputAction;
}

namespace Marovane::Easel {

/// Sizes its rectangle to the renderers below `scanFrom`, less a margin.
class PaintingPanelSizeSetter final : public Component {
public:
    Handle<RectTransform> marginRect; ///< The painting's area. Its size delta is the margin.
    Handle<GameObject> scanFrom;

    static void Describe(TypeBuilder<PaintingPanelSizeSetter>& type);

    void AutoCalc();
};

/// Names the parts of one panel of the standard screen.
class PaintingPanelRotaterInfo final : public Component {
public:
    Handle<Transform> panelToRotate;
    Handle<Transform> paintingObjectHolder;
    Handle<PaintingPanelSizeSetter> sizeSetter;

    // The controls stay upright, and move from side to side as the corner markers turn.
    Handle<Transform> buttonReferenceContainer;
    std::array<Handle<Transform>, 4> buttonContainerPositions;
    Handle<Transform> buttonContainer;
    Handle<Transform> nameInputContainer;
    Handle<Transform> toolsContainer;
    Handle<Selectable> canvasSwapperButton;
    Handle<Selectable> confirmButton;

    // For a canvas that turns freely.
    bool omniDir = false;
    Handle<Transform> omniRotY;
    Handle<GameObject> omniDirPaintingElements;
    Handle<UI::InvokeButtonInputAction> switchNonOmniRotater;

    static void Describe(TypeBuilder<PaintingPanelRotaterInfo>& type);

    void SetOmniDirectional(bool value);
    void SetButtonsInteractable(bool isInteractable);

private:
    void OnUpdate() override;
};

/// A drum: each painting gets a new panel, which half a turn brings up while the last one goes down.
class PaintingPanelSpawner final : public Component {
public:
    Ref<Template> paintingPanelPrefab;
    float rotationTime = 1.0f;
    Curve rotationCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static void Describe(TypeBuilder<PaintingPanelSpawner>& type);

    /// The panel of the latest switch; null before the first.
    PaintingPanelRotaterInfo* Active() const { return newPanel.Get(); }

    /// The switch before, if it is still turning, must have been stopped.
    Routine SwitchCanvas(Handle<IParentable> painting, int rotIndex, bool omniDirectional);

private:
    void RetirePanel();
    void SpawnPanel(IParentable& painting, int rotIndex, bool omniDirectional);

    Handle<PaintingPanelRotaterInfo> newPanel;
    Handle<PaintingPanelRotaterInfo> oldPanel;
    Handle<GameObject> visualCopy; ///< Stands in on the new panel once its painting has been taken off.
    bool upsideDown = true;
};

} // namespace Marovane::Easel
