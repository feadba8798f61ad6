/*
 * Shows each painting on a panel of its own, hung on a drum. SwitchCanvas retires the last panel,
 * spawns one for the new painting on the side that faces down, and swings the drum half a turn
 * before it destroys the last panel. Spawning hangs and fits the painting, prepares a hidden copy
 * of it, and then has the size setter measure the result. The flag upsideDown, shared by the turn
 * and the spawning, tells which side is due, and a panel's buttons answer only once its turn is
 * over.
 */
#include "game/easel/screens/PaintingPanelSpawner.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/data/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "game/core/timing/Stopwatch.h"
#include "game/easel/screens/PaintingOnScreen.h"
#include "game/widgets/hotkeys/ButtonHotkeys.h"

namespace Marovane::Easel {

namespace {

constexpr float HalfTurn = 180.0f;

} // namespace

void PaintingPanelSizeSetter::Describe(TypeBuilder<PaintingPanelSizeSetter>& type) {
    type.Field("marginRect", &PaintingPanelSizeSetter::marginRect).Required();
    type.Field("scanFrom", &PaintingPanelSizeSetter::scanFrom).Required();
}

// Brings each renderer's box into this transform's own space before merging, so that the drum's
// turn does not count. A merged size of 300 by 200 with a margin of 20 each way gives 260 by 160.
void PaintingPanelSizeSetter::AutoCalc() {
    std::optional<Bounds> merged;
    for (const Renderer* renderer : scanFrom->GetComponentsInChildren<Renderer>()) {
        const Bounds box =
            renderer->LocalBounds().Transformed(GetTransform().WorldToLocal() * renderer->ModelMatrix());
        if (merged)
            merged->Encapsulate(box);
        else
            merged = box;
    }

    const Vec2 size(merged.value_or(Bounds{}).Size());
    RectTransform::Require(Owner()).SetSizeDelta(size - 2.0f * marginRect->SizeDelta());
}

void PaintingPanelRotaterInfo::Describe(TypeBuilder<PaintingPanelRotaterInfo>& type) {
    using Info = PaintingPanelRotaterInfo;
    type.Field("panelToRotate", &Info::panelToRotate).Required();
    type.Field("paintingObjectHolder", &Info::paintingObjectHolder).Required();
    type.Field("sizeSetter", &Info::sizeSetter).Required();
    type.Field("buttonReferenceContainer", &Info::buttonReferenceContainer).Required();
    type.Field("buttonContainerPositions", &Info::buttonContainerPositions).Required();
    type.Field("buttonContainer", &Info::buttonContainer).Required();
    type.Field("nameInputContainer", &Info::nameInputContainer).Required();
    type.Field("toolsContainer", &Info::toolsContainer).Required();
    type.Field("canvasSwapperButton", &Info::canvasSwapperButton);
    type.Field("confirmButton", &Info::confirmButton);
    type.Field("omniRotY", &Info::omniRotY);
    type.Field("omniDirPaintingElements", &Info::omniDirPaintingElements);
    type.Field("switchNonOmniRotater", &Info::switchNonOmniRotater);
}

void PaintingPanelRotaterInfo::SetOmniDirectional(bool value) {
    omniDir = value;
    if (omniDirPaintingElements)
        omniDirPaintingElements->SetActive(omniDir);
    if (switchNonOmniRotater)
        switchNonOmniRotater->active = !omniDir;
}

void PaintingPanelRotaterInfo::SetButtonsInteractable(bool isInteractable) {
    for (const Handle<Selectable>& button : {canvasSwapperButton, confirmButton}) {
        if (button)
            button->SetInteractable(isInteractable);
    }
}

void PaintingPanelRotaterInfo::OnUpdate() {
    if (omniDir && omniRotY)
        paintingObjectHolder->SetRotation(omniRotY->Rotation());
}

void PaintingPanelSpawner::Describe(TypeBuilder<PaintingPanelSpawner>& type) {
    type.Field("paintingPanelPrefab", &PaintingPanelSpawner::paintingPanelPrefab).Required();
    type.Field("rotationTime", &PaintingPanelSpawner::rotationTime);
    type.Field("rotationCurve", &PaintingPanelSpawner::rotationCurve);
}

Routine PaintingPanelSpawner::SwitchCanvas(Handle<IParentable> painting, int rotIndex, bool omniDirectional) {
    // The first switch starts at 0 with its panel hung at -180, and ends at 180, which stands that
    // panel upright. The next starts at -180, the same attitude as 180, with its panel hung at 0,
    // so the drum does not jump.
    const float start = upsideDown ? 0.0f : -HalfTurn;
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, start});
    RetirePanel();
    // The index also picks one of four button positions, so it is brought into 0 to 3 here: 5
    // becomes 1.
    SpawnPanel(*painting, Modulo(rotIndex, 4), omniDirectional);
    // Flipped after SpawnPanel has read it and before the first wait, so that a switch stopped
    // midway still leaves the next one its right start.
    upsideDown = !upsideDown;

    // By its angle: between two rotations half a turn apart, neither way is the shorter.
    for (const Stopwatch stopwatch = Stopwatch::Create(); stopwatch.Elapsed() < rotationTime;) {
        // Reached only with a rotationTime above zero, so the division holds; at zero the drum
        // goes straight to its end.
        const float share = rotationCurve.Evaluate(stopwatch.Elapsed() / rotationTime);
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, start + HalfTurn * share});
        co_await EndOfFrame{};
    }

    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, start + HalfTurn});
    if (oldPanel)
        oldPanel->Owner().Destroy();
    co_await NextFrame{};

    newPanel->SetButtonsInteractable(true);
}

void PaintingPanelSpawner::RetirePanel() {
    if (oldPanel)
        oldPanel->Owner().Destroy(); // Its switch was cut short.

    oldPanel = newPanel;
    if (oldPanel)
        oldPanel->SetButtonsInteractable(false);
    // This is still the copy on the panel going down, whose painting the new panel is about to
    // take. SpawnPanel puts another copy in this handle, so this has to come first.
    if (visualCopy)
        visualCopy->SetActive(true);
}

void PaintingPanelSpawner::SpawnPanel(IParentable& painting, int rotIndex, bool omniDirectional) {
    GameObject& panel = paintingPanelPrefab->Instantiate({.parent = &Owner()});
    panel.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, upsideDown ? -HalfTurn : 0.0f});

    auto& info = panel.RequireComponent<PaintingPanelRotaterInfo>();
    newPanel = &info;
    info.SetOmniDirectional(omniDirectional);
    info.SetButtonsInteractable(false);
    info.panelToRotate->SetLocalRotation(PaintingOnScreen::Turned(rotIndex));
    info.buttonReferenceContainer->SetLocalRotation(PaintingOnScreen::Turned(rotIndex));
    info.buttonContainer->SetPosition(info.buttonContainerPositions[rotIndex]->Position());

    const Vec2 room = info.sizeSetter->marginRect->Size();
    PaintingOnScreen::Attach(painting, *info.paintingObjectHolder);
    PaintingOnScreen::Fit(painting, room);

    visualCopy = &GameObject::Create("visualCopy", info.paintingObjectHolder->Owner().Parent());
    if (IParentable* duplicate = painting.TryDuplicate()) {
        PaintingOnScreen::Attach(*duplicate, visualCopy->GetTransform());
        PaintingOnScreen::Fit(*duplicate, room);
    }
    visualCopy->SetActive(false);

    // Last, since it measures the renderers as they stand once the painting is hung and fitted.
    info.sizeSetter->AutoCalc();
}

} // namespace Marovane::Easel
