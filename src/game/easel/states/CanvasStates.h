#pragma once

#include "engine/os/Display.h"
#include "game/core/fsm/IFSMState.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"

// The states that act on the canvas as a whole. With an empty easel they do nothing.

namespace Marovane::Easel {

/// Makes every map of the canvas transparent, at once.
void WipeCanvas(const ICanvas& canvas);

class TrashCanvasPaintingState final : public IFSMState, public Trackable {
public:
    TrashCanvasPaintingState(ITrashDisplay& display, INameDisplay& nameDisplay,
                             Painting::IDrawingPaintingStateContext& context)
        : display(display), nameDisplay(nameDisplay), context(context) {}

    void Enter() override { display.onTrash.Add(this, &TrashCanvasPaintingState::Trash); }
    void Exit() override { display.onTrash.RemoveAllOf(*this); }

private:
    void Trash();

    ITrashDisplay& display;
    INameDisplay& nameDisplay;
    Painting::IDrawingPaintingStateContext& context;
};

/// Turns the canvas, on the screen and on the easel: by a quarter when the player asks, and to lie along the
/// display when that is turned.
///
/// A display that stays as it is turns nothing. A monitor cannot be stood on end to suit a tall canvas.
class RotateCanvasState final : public IFSMState, public Trackable {
public:
    RotateCanvasState(ICanvasRotationDisplay& display, UIPaintingData& data) : display(display), data(data) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override { display.onRotate.RemoveAllOf(*this); }

private:
    void NoteOrientation();
    void TurnOnce() { TurnTo(display.RotationIndex() + 1); }
    void TurnTo(int quarterTurns);

    ICanvasRotationDisplay& display;
    UIPaintingData& data;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

/// Tells the screen how many of the painter's canvases are new.
class UnviewedCanvasState final : public IFSMState {
public:
    UnviewedCanvasState(ICanvasSwapperDisplay& display, const IEaselPainterContext& painter)
        : display(display), painter(painter) {}

    void Enter() override;

private:
    ICanvasSwapperDisplay& display;
    const IEaselPainterContext& painter;
};

} // namespace Marovane::Easel
