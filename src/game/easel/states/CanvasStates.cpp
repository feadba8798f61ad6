#include "game/easel/states/CanvasStates.h"

#include "engine/graphics/Graphics.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/messages/EaselMessages.h"
#include "game/core/injection/Inject.h"
#include "game/items/catalog/MonoUnviewedCanvasTracker.h"
#include "game/painting/drawing/PaintMaps.h"
#include "game/widgets/displays/FakeScreenRotation.h"

namespace Marovane::Easel {

namespace {

/// The quarter turns at which a tall canvas lies along the display.
int TurnsFor(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return 0;
    case ScreenOrientation::LandscapeRight:
        return 1;
    case ScreenOrientation::PortraitUpsideDown:
        return 2;
    case ScreenOrientation::LandscapeLeft:
        return 3;
    }

    return 0;
}

} // namespace

void WipeCanvas(const ICanvas& canvas) {
    using Painting::PaintMaps;
    for (const PaintMaps& maps :
         {PaintMaps::Base(canvas), PaintMaps::Output(canvas), PaintMaps::Stroke(canvas)}) {
        for (const auto& map : {maps.fw, maps.rgba}) {
            if (map)
                Graphics::Clear(map, {0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
}

void TrashCanvasPaintingState::Trash() {
    // One that is still loading is not being edited, so its strokes would come back.
    const ICanvas* canvas = context.Canvas();
    if (!canvas || !canvas->GetPaintMaterial() || !canvas->GetPaintMaterial()->IsPaintable())
        return;

    WipeCanvas(*canvas);
    nameDisplay.SetCurrentName({});
    context.onClear.Raise();
}

void RotateCanvasState::Enter() {
    display.onRotate.Add(this, &RotateCanvasState::TurnOnce);
    NoteOrientation();

    if (data.Canvas())
        display.SetRotationIndex(
            Inject::Get<IItemDatabase>()->GetPaintingData(data.CanvasItemId()).RotIndex());
}

void RotateCanvasState::Update(float) {
    if (Display::Orientation() == orientation)
        return;

    const int displayTurn = TurnsFor(Display::Orientation()) - TurnsFor(orientation);
    NoteOrientation();

    // From where it is, so that turning the display back undoes it, whichever way up the player has it.
    const auto* axis = dynamic_cast<const IPrimaryAxis*>(data.Canvas());
    const int turned = display.RotationIndex() + displayTurn;
    const int alongDisplay = TurnsFor(orientation) + (axis && !axis->IsVertical() ? 1 : 0);
    if ((turned - alongDisplay) % 2 == 0)
        TurnTo(turned);
}

void RotateCanvasState::NoteOrientation() {
    orientation = Display::Orientation();

    const bool isPortrait = TurnsFor(orientation) % 2 == 0;
    display.SetPortraitMode(isPortrait);
    Global<UI::FakeScreenRotation>().SetPortraitMode(isPortrait);
}

void RotateCanvasState::TurnTo(int quarterTurns) {
    if (!data.Canvas())
        return;

    // A locked canvas keeps its index.
    PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(data.CanvasItemId());
    painting.OverwriteRotIndex(Modulo(quarterTurns, 4));
    if (painting.RotIndex() == display.RotationIndex())
        return;

    painting.ApplyChanges();
    display.SetRotationIndex(painting.RotIndex());
    data.Easel().SendMessage(RotateItemMessage{.rotationIndex = painting.RotIndex()});
    Log::Info("Rotation index is: {}", painting.RotIndex());
}

void UnviewedCanvasState::Enter() {
    display.ShowUnviewedCanvases(Items::CalculateUnviewedCanvases(painter.Author()));
}

} // namespace Marovane::Easel
