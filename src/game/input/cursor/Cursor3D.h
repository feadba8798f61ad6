#pragma once

#include "game/input/cursor/RenderPassCursor.h"

namespace Marovane::InputManagement {

/// A cursor that its owner places in the world, as the brush's outline is. What is set while another cursor
/// is on top shows once this one is again. It leaves the stack when it is destroyed.
class Cursor3D final : public ICursor {
public:
    explicit Cursor3D(CursorRenderMode mode) : mode(mode) {}
    ~Cursor3D() override;

    void Enable() override;
    void Disable() override;

    void SetTexture(Ref<Texture> texture);
    void Move(const Mat4& localToWorld);

private:
    CursorRenderMode mode;
    RenderPassCursor cursor;
    bool enabled = false;
    Mat4 cachedLocalToWorld{0.0f};
    Ref<Texture> cachedTexture;
};

} // namespace Marovane::InputManagement
