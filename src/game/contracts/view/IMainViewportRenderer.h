#pragma once

#include "game/core/injection/Alias.h"

#include <memory>

namespace Engine {
class RenderTexture;
} // namespace Engine

namespace Marovane {

/// Swaps the world for a still picture of it while a full screen of UI is up.
class IMainViewportRenderer {
public:
    virtual ~IMainViewportRenderer() = default;

    /// The picture, or null if there is none.
    virtual std::shared_ptr<RenderTexture> BeginUIMode() = 0;
    virtual void EndMode() = 0;
};

class DefaultMainViewportRenderer : public IMainViewportRenderer {
public:
    std::shared_ptr<RenderTexture> BeginUIMode() override { return nullptr; }
    void EndMode() override {}
};

using MainViewportRendererAlias = ForwardingAlias<IMainViewportRenderer, DefaultMainViewportRenderer>;

} // namespace Marovane
