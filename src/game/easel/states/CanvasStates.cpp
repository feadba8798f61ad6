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

/// The display's quarter turns for the way it is held.
int IndexFor(ScreenOrientation orientation) {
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

/// A canvas whose long side lies across is kept a quarter further on than the display.
int SideOffset(const ICanvas* canvas) {
    const auto* axis = dynamic_cast<const IPrimaryAxis*>(canvas);
    return axis && !axis->IsVertical() ? 1 : 0;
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
    if (!data.Canvas())
        return;

    const int stored = Inject::Get<IItemDatabase>()->GetPaintingData(data.CanvasItemId()).RotIndex();
    display.SetRotationIndex(Modulo(stored - SideOffset(data.Canvas()), 4));
}

void RotateCanvasState::Update(float) {
    OnRotate(IndexFor(Display::Orientation()));
}

void RotateCanvasState::OnRotate(int index) {
    if (index == display.RotationIndex())
        return;

    const bool isPortrait = index % 2 == 0;
    display.SetRotationIndex(index);
    display.SetPortraitMode(isPortrait);
    Global<UI::FakeScreenRotation>().SetPortraitMode(isPortrait);
    Log::Info("Rotation index is: {}", index);
    if (!data.Canvas())
        return;

    // The easel turns to what the painting keeps, so that it stands the same when it is put up again.
    PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(data.CanvasItemId());
    painting.OverwriteRotIndex(Modulo(index + SideOffset(data.Canvas()), 4));
    painting.ApplyChanges();
    data.Easel().SendMessage(RotateItemMessage{.rotationIndex = painting.RotIndex()});
}

void UnviewedCanvasState::Enter() {
    display.ShowUnviewedCanvases(Items::CalculateUnviewedCanvases(painter.Author()));
}

} // namespace Marovane::Easel
