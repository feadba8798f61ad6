#include "game/easel/screens/PaintingPanelMobileSpawner.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldsItsPlace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/core/injection/Inject.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/easel/screens/PaintingOnScreen.h"
#include "game/widgets/displays/FakeScreenRotation.h"

namespace Marovane::Easel {

namespace {

/// The blink by which the player sees that one blank canvas has taken the place of another.
constexpr float SwitchSeconds = 0.1f;

/// In points: as much as the corner that the painting leaves clear may move and the painting stays where it is.
constexpr float CornerTolerance = 0.5f;

} // namespace

void PaintingPanelMobileSpawner::Describe(TypeBuilder<PaintingPanelMobileSpawner>& type) {
    type.Field("canvasContainer", &PaintingPanelMobileSpawner::canvasContainer).Required();
    type.Field("omniStick", &PaintingPanelMobileSpawner::omniStick);
    type.Field("mainOrientationSprite", &PaintingPanelMobileSpawner::mainOrientationSprite);
    type.Field("lockedOrientationSprite", &PaintingPanelMobileSpawner::lockedOrientationSprite);
    type.Field("orientationHintButton", &PaintingPanelMobileSpawner::orientationHintButton);
    type.Field("landscapePortraitAnim", &PaintingPanelMobileSpawner::landscapePortraitAnim);
    type.Field("gapToScreens", &PaintingPanelMobileSpawner::gapToScreens).Range(0.0f, 1000.0f);
}

void PaintingPanelMobileSpawner::OnCreate() {
    // After the layout, so that no frame shows a painting that was fitted to the window before.
    FrameLoop::On(FramePhase::BeginRendering).Add(this, &PaintingPanelMobileSpawner::Refit);
}

Routine PaintingPanelMobileSpawner::SwitchCanvasMobile(Handle<IParentable> newPainting,
                                                       bool omniDirectional) {
    isOmniDir = omniDirectional;
    if (omniStick)
        omniStick->SetActive(isOmniDir);
    if (mainOrientationSprite)
        mainOrientationSprite->SetActive(!isOmniDir);
    if (lockedOrientationSprite)
        lockedOrientationSprite->SetActive(isOmniDir);
    if (orientationHintButton)
        orientationHintButton->SetInteractable(!isOmniDir);

    // A canvas that turns freely keeps its place however the display is held.
    Global<UI::FakeScreenRotation>().lockToLandscape = isOmniDir;
    if (landscapePortraitAnim)
        landscapePortraitAnim->SetBool(AnimatorId("omniDir"), omniDirectional);

    // It takes its place at once, or it would stand in the town and a quick stroke would miss it.
    painting = newPainting;
    if (const auto* spawned = dynamic_cast<const ISpawnedItem*>(painting.Get())) {
        const auto* axis = dynamic_cast<const IPrimaryAxis*>(spawned);
        isVertical = axis && axis->IsVertical();
    }

    fittedDisplayIndex.reset();
    PaintingOnScreen::Attach(*painting, *canvasContainer);
    PaintingOnScreen::SetVisible(*painting, false);
    canvasContainer->SetLocalRotation(noRotation);
    canvasContainer->Parent()->SetLocalRotation(FromEuler({0.0f, 0.0f, isVertical ? 90.0f : 0.0f}));
    Refit();

    Data().canvasPanelIsShowing = false;
    co_await WaitSeconds{SwitchSeconds};

    if (painting) {
        PaintingOnScreen::SetVisible(*painting, true);
        Data().canvasPanelIsShowing = true;
    }
}

int PaintingPanelMobileSpawner::KeptRotIndex() const {
    const auto* spawned = dynamic_cast<const ISpawnedItem*>(painting.Get());
    const std::optional data =
        spawned ? Inject::Get<IItemDatabase>()->TryGetPaintingData(spawned->Id()) : std::nullopt;
    return data ? data->RotIndex() : 0;
}

// Only when the room or the painting's turn has changed: a window is resized, or the display is turned.
void PaintingPanelMobileSpawner::Refit() {
    if (!painting || !IsActiveAndEnabled())
        return;

    const Vec2 room = RectTransform::Require(Owner()).Size();
    const int displayIndex = Data().rotIndex;
    // The screens hang before a camera that sways, so the corner is measured afresh in each frame, and a change of
    // less than a point is none.
    const Vec2 measured = CornerInRoom();
    const bool isCornerKept =
        glm::all(glm::lessThan(glm::abs(measured - fittedCorner), Vec2(CornerTolerance)));
    const Vec2 corner = isCornerKept ? fittedCorner : measured;
    if (room == fittedRoom && displayIndex == fittedDisplayIndex && isCornerKept)
        return;

    fittedRoom = room;
    fittedCorner = corner;
    fittedDisplayIndex = displayIndex;
    const int rotIndex = KeptRotIndex();
    // The window's turn is left out where the turntable hangs from the panel itself.
    Transform& turntable = *canvasContainer->Parent();
    if (turntable.Parent() != &GetTransform())
        turntable.Parent()->SetLocalRotation(PaintingOnScreen::Turned(rotIndex) *
                                             glm::inverse(turntable.LocalRotation()));
    const auto turned = [rotIndex](Vec2 size) { return rotIndex % 2 == 0 ? size : Vec2(size.y, size.x); };
    const std::optional<Vec2> shape = PaintingOnScreen::Fit(*painting, turned(room));
    if (!shape)
        return;

    // The room's own child, which the painting hangs from, moves to the middle of the part of the room it keeps.
    const Rect kept = PaintingOnScreen::ClearOfCorner(room, turned(*shape), corner);
    PaintingOnScreen::Fit(*painting, turned(kept.Size()));
    Transform* hanger = canvasContainer.Get();
    while (hanger->Parent() && hanger->Parent() != &GetTransform())
        hanger = hanger->Parent();
    if (auto* rect = dynamic_cast<RectTransform*>(hanger))
        rect->SetAnchoredPosition(kept.Center());
}

// The reach into the room, from its own top left, of the places that other screens hold at that corner.
Vec2 PaintingPanelMobileSpawner::CornerInRoom() const {
    const Canvas* canvas = Canvas::Of(Owner());
    if (!canvas)
        return Vec2(0.0f);

    held.clear();
    HoldsItsPlace::Gather(canvas, held);

    const auto& self = RectTransform::Require(Owner());
    const Rect room = self.LocalRect();
    const Camera* camera = canvas->EventCamera();
    Vec2 corner(0.0f);
    for (const HoldsItsPlace::Place& place : held) {
        // Only a place held whether it shows or not: a painting that made room for each card as it showed would
        // move under the brush.
        if (!place.holdsWhileHidden)
            continue;
        const auto one = self.ScreenToLocalPoint(place.area.Min(), camera);
        const auto other = self.ScreenToLocalPoint(place.area.Max(), camera);
        if (!one || !other)
            continue;
        const Rect area = Rect::FromMinMax(glm::min(*one, *other), glm::max(*one, *other));
        // Only one whose middle lies in the room's top left quarter stands at that corner.
        if (!area.Overlaps(room) || area.Center().x > room.Center().x || area.Center().y < room.Center().y)
            continue;
        corner =
            glm::max(corner, Vec2(area.Max().x - room.Min().x, room.Max().y - area.Min().y) + gapToScreens);
    }
    return corner;
}

PaintingInterfaceMobileObjectData& PaintingPanelMobileSpawner::Data() const {
    return Owner().GetComponentInParent<PaintingInterfaceMobileCanvas>(Inactive::Include)->Data();
}

} // namespace Marovane::Easel
