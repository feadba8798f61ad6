#pragma once

#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"
#include "game/input/cursor/RenderPassCursor.h"

namespace Marovane::InputManagement {

/// A texture drawn at a point of the screen. It shows while it is on top of the stack and not blocked.
class Cursor2D final : public ICursor {
public:
    /// How far along the view ray it is drawn.
    static constexpr float drawPlane = 1.0f;

    /// `size` is in world units at the draw plane.
    Cursor2D(Ref<Texture> cursorTexture, Vec2 size, CursorRenderMode mode)
        : cursorTexture(std::move(cursorTexture)), size(size), mode(mode) {}

    void Enable() override;
    void Disable() override;
    bool Enabled() const { return enabled; }

    /// In screen pixels.
    Vec2 Position() const { return position; }
    void Move(Vec2 newPosition);

    /// Blocks are counted.
    void Block();
    void Unblock();

private:
    void Refresh();
    Mat4 LocalToWorld() const;

    Ref<Texture> cursorTexture;
    Vec2 size;
    CursorRenderMode mode;
    InjectReference<IViewport> viewport;
    RenderPassCursor cursor;

    Vec2 position{0.0f};
    bool enabled = false;
    int blocked = 0;
    bool isActive = false;
};

} // namespace Marovane::InputManagement
