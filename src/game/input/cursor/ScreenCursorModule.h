#pragma once

#include "framework/services/startup/ServiceModule.h"
#include "game/input/cursor/RenderPassCursor.h"

namespace Marovane::InputManagement {

/// Builds the cursor stack over the system's pointer or over a drawn one; with neither, there is no stack.
class ScreenCursorModule final : public ServiceModule {
public:
    static void Describe(TypeBuilder<ScreenCursorModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

    bool useBuiltInCursor = true;
    bool useCustomCursor = false; ///< Counts only without the built-in one.
    Ref<Texture> customCursorTexture;
    Vec2 customCursorSize{0.0f}; ///< In world units, one unit in front of the camera.
    CursorRenderMode renderMode = CursorRenderMode::ColorInvert;
};

} // namespace Marovane::InputManagement
