#pragma once

#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/input/cursor/Cursor3D.h"
#include "game/painting/input/IDrawingPaintingStateContext.h"

namespace Marovane::Easel {

/// While the size is being changed, shows the brush's tip at the pointer, as large as it would print.
class RenderPaintCursorState final : public IFSMState {
public:
    RenderPaintCursorState(const Painting::IDrawingPaintingStateContext& context,
                           const IBrushDisplay& brushDisplay)
        : context(context), brushDisplay(brushDisplay) {}

    void Update(float delta) override;
    void Exit() override { SetShowing(false); }

private:
    void SetShowing(bool value);
    void MoveTo(Vec2 screenPoint, const ICanvas& canvas, const IViewport& viewport);

    /// A point of the surface that is being painted.
    Vec3 SurfacePoint(const ICanvas& canvas) const;

    const Painting::IDrawingPaintingStateContext& context;
    const IBrushDisplay& brushDisplay;
    InjectReference<IPaintingInput> paintingInput;
    InjectReference<IUIEventCamera> eventCamera;
    InputManagement::Cursor3D cursor{InputManagement::CursorRenderMode::ColorInvert};
    bool isShowing = false;
};

} // namespace Marovane::Easel
