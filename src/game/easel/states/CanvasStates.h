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

/// Turns the canvas a quarter at a time to follow the way the display is held, and keeps that turn in the
/// painting. The display's index counts the display's own quarter turns; a canvas that lies on its side is
/// kept one quarter further on. A locked canvas keeps its turn, and one that turns freely stays at 0.
///
/// On the desktop the window's shape stands for the way the display is held: a tall window is upright, and a
/// wide one is on its left side.
class RotateCanvasState final : public IFSMState {
public:
    RotateCanvasState(ICanvasRotationDisplay& display, UIPaintingData& data) : display(display), data(data) {}

    void Enter() override;
    void Update(float delta) override;

    /// Does nothing when the display already has this index.
    void OnRotate(int index);

private:
    ICanvasRotationDisplay& display;
    UIPaintingData& data;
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
