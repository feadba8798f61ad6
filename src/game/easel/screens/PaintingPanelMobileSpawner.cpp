#include "game/easel/screens/PaintingPanelMobileSpawner.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/easel/screens/PaintingOnScreen.h"
#include "game/widgets/displays/FakeScreenRotation.h"

namespace Marovane::Easel {

namespace {

/// The blink by which the player sees that one blank canvas has taken the place of another.
constexpr float SwitchSeconds = 0.1f;

} // namespace

void PaintingPanelMobileSpawner::Describe(TypeBuilder<PaintingPanelMobileSpawner>& type) {
    type.Field("canvasContainer", &PaintingPanelMobileSpawner::canvasContainer).Required();
    type.Field("omniStick", &PaintingPanelMobileSpawner::omniStick);
    type.Field("orientationHintButton", &PaintingPanelMobileSpawner::orientationHintButton);
}

void PaintingPanelMobileSpawner::OnCreate() {
    // After the layout, so that no frame shows a painting that was fitted to the window before.
    FrameLoop::On(FramePhase::BeginRendering).Add(this, &PaintingPanelMobileSpawner::Refit);
}

Routine PaintingPanelMobileSpawner::SwitchCanvasMobile(Handle<IParentable> newPainting,
                                                       bool omniDirectional) {
    isOmniDir = omniDirectional;
    Global<UI::FakeScreenRotation>().lockToLandscape = isOmniDir;
    if (omniStick)
        omniStick->SetActive(isOmniDir);
    if (orientationHintButton)
        orientationHintButton->SetInteractable(!isOmniDir);

    // It takes its place at once, or it would stand in the town and a quick stroke would miss it.
    painting = newPainting;
    fittedRotIndex.reset();
    PaintingOnScreen::Attach(*painting, *canvasContainer);
    PaintingOnScreen::SetVisible(*painting, false);
    Refit();

    Data().canvasPanelIsShowing = false;
    co_await WaitSeconds{SwitchSeconds};

    if (painting) {
        PaintingOnScreen::SetVisible(*painting, true);
        Data().canvasPanelIsShowing = true;
    }
}

bool PaintingPanelMobileSpawner::IsVertical() const {
    const auto* axis = dynamic_cast<const IPrimaryAxis*>(painting.Get());
    return axis && axis->IsVertical();
}

void PaintingPanelMobileSpawner::Refit() {
    if (!painting || !IsActiveAndEnabled())
        return;

    const Vec2 room = RectTransform::Require(Owner()).Size();
    const int rotIndex = Data().rotIndex;
    if (room == fittedRoom && rotIndex == fittedRotIndex)
        return;

    fittedRoom = room;
    fittedRotIndex = rotIndex;
    canvasContainer->Parent()->SetLocalRotation(PaintingOnScreen::Turned(rotIndex));
    PaintingOnScreen::Fit(*painting, rotIndex % 2 == 0 ? room : Vec2(room.y, room.x));
}

PaintingInterfaceMobileObjectData& PaintingPanelMobileSpawner::Data() const {
    return Owner().GetComponentInParent<PaintingInterfaceMobileCanvas>(Inactive::Include)->Data();
}

} // namespace Marovane::Easel
