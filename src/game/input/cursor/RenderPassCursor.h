#pragma once

#include "engine/base/Global.h"
#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"
#include "game/input/cursor/ICursor.h"

namespace Marovane::InputManagement {

enum class CursorRenderMode { ColorInvert = 0, Transparent = 1 };

/// What the cursor's render pass is to draw over the finished frame. There is one for the whole game.
struct CursorPassState {
    static CursorPassState& Get() { return Global<CursorPassState>(); }

    bool shouldRender = false;
    Mat4 meshTransform{0.0f}; ///< Of a quad of one unit a side.
    CursorRenderMode mode = CursorRenderMode::ColorInvert;

    /// Weak, because this state outlives the scene whose brush it last showed.
    std::weak_ptr<const Texture> cursorTexture;
};

/// Writes the CursorPassState. It holds nothing itself, so whichever one wrote last decides what is drawn.
class RenderPassCursor final : public ICursor {
public:
    void Enable() override { CursorPassState::Get().shouldRender = true; }
    void Disable() override { CursorPassState::Get().shouldRender = false; }

    void SetMode(CursorRenderMode mode) { CursorPassState::Get().mode = mode; }
    void SetTransform(const Mat4& localToWorld) { CursorPassState::Get().meshTransform = localToWorld; }
    void SetTexture(const Ref<Texture>& texture) { CursorPassState::Get().cursorTexture = texture; }
};

} // namespace Marovane::InputManagement
