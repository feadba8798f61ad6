#pragma once

#include "engine/base/Global.h"
#include "engine/graphics/pipeline/ForwardRenderer.h"

namespace Engine {

/// The state behind the functions of Graphics.h, and the library's turns in the frame loop.
class GraphicsSystem : public Trackable {
public:
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    Event<> beginRendering;
    Event<CommandBuffer&, Vec2i> drawOverlay;
    PropertyBlock globals;

    GraphicsSystem();

    /// None until the window is open.
    Gl::Device* Device() { return EnsureRunning() ? &running->device : nullptr; }

    void Render(const Camera& camera);
    void Execute(const CommandBuffer& commands);

    /// None before the first frame is drawn.
    Ref<Texture> Screen() const { return running ? running->screen : nullptr; }

private:
    struct Running {
        Gl::Device device;
        CommandRunner runner{device};
        ForwardRenderer renderer{device, runner};

        /// Everything is drawn here and then shown, since a window cannot be relied on to blend in linear
        /// colour.
        Ref<Texture> screen;
    };

    bool EnsureRunning();
    void BeginFrame();
    void DrawScreen();
    void DrawCameras();
    void DrawOverlay();

    std::unique_ptr<Running> running;
    std::vector<const Camera*> cameras;
    CommandBuffer overlayCommands{"Overlay"};
};

} // namespace Engine
