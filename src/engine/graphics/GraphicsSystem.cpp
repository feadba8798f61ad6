#include "engine/graphics/GraphicsSystem.h"

#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/TexturePool.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace Engine {

GraphicsSystem::GraphicsSystem() {
    // Globals end in reverse order, so asking after the window first makes its context outlast ours.
    EnsureRunning();
    FrameLoop::On(FramePhase::BeginRendering).Add(this, &GraphicsSystem::BeginFrame);
    FrameLoop::On(FramePhase::Rendering).Add(this, &GraphicsSystem::DrawScreen);
}

bool GraphicsSystem::EnsureRunning() {
    if (!running && Window::IsOpen())
        running = std::make_unique<Running>();
    return running != nullptr;
}

void GraphicsSystem::BeginFrame() {
    static const PropertyId timeId = "_Time";

    globals.SetFloat(timeId, Graphics::ShaderTime(Time::PreciseNow()));
    Global<TexturePool>().Trim();
    if (EnsureRunning()) {
        running->device.statistics = {};
        running->runner.DeliverReadbacks(false);
    }
    beginRendering.RaiseGuarded();
}

void GraphicsSystem::DrawScreen() {
    const bool draws = Window::ShouldDraw() || (WarmUp::IsWanted() && Window::CanDraw());
    if (!draws || !EnsureRunning()) {
        if (running)
            running->device.PresentQueued();
        return;
    }

    const Vec2i size = Window::Size();
    if (!running->screen || running->screen->Size() != size) {
        // Dragging the window's edge would otherwise pile up buffers of every size on the way.
        Global<TexturePool>().Drain();
        running->screen = std::make_shared<RenderTexture>(TextureDescription{
            .width = size.x, .height = size.y, .format = TextureFormat::SrgbRgba8, .depthBits = 24});
    }

    const Gl::ViewScope scope(running->device);
    running->device.SetView({.target = running->screen});
    WarmUp::BeginFrame();
    DrawCameras();
    WarmUp::EndFrame();
    DrawOverlay();

    running->device.Flush();
    // A software rasteriser is still filling the frame now. There, the copy to the window, which must wait for its last
    // pixel, comes when the next frame first draws into the screen: by then the next update and the next world's
    // draws have been given to the driver, and the wait is the one that the post-processing makes anyway.
    if (Window::ShouldDraw()) {
        running->runner.QueuePresent(running->screen, [&device = running->device] {
            if (Window::IsOffscreen())
                device.Finish(); // as a window's swap waits for its pixels
            else
                Window::Present();
        });
        // The window's copy is counted with the frame that it shows.
        running->device.statistics.passPixels += static_cast<long long>(size.x) * size.y;
        // A graphics card's driver keeps frames of its own in flight: holding one back would only show it later.
        if (!running->device.IsSoftware())
            running->device.PresentQueued();
    }
}

void GraphicsSystem::DrawCameras() {
    // Those that draw into textures go first, since the others may show the result.
    const auto orderOf = [](const Camera* camera) {
        return std::pair(!camera->TargetTexture(), camera->depth);
    };
    cameras.clear();
    for (const Camera* camera : Camera::All())
        cameras.insert(std::ranges::upper_bound(cameras, orderOf(camera), {}, orderOf), camera);

    const auto coversScreen = [](const Camera* camera) {
        return !camera->TargetTexture() && camera->clear != CameraClear::Depth;
    };
    if (std::ranges::none_of(cameras, coversScreen))
        running->device.Clear(true, true, {0, 0, 0, 1});

    for (const Camera* camera : cameras)
        Render(*camera);
}

void GraphicsSystem::DrawOverlay() {
    drawOverlay.RaiseGuarded(overlayCommands, running->screen->Size());
    if (overlayCommands.IsEmpty())
        return;

    running->device.Clear(true, false, Vec4(0));
    running->runner.Run(overlayCommands);
    overlayCommands.Clear();
}

void GraphicsSystem::Render(const Camera& camera) {
    if (EnsureRunning())
        running->renderer.Render(camera, camera.TargetTexture() ? camera.TargetTexture() : running->screen);
}

void GraphicsSystem::Execute(const CommandBuffer& commands) {
    if (EnsureRunning())
        running->runner.Run(commands);
    else
        CommandRunner::FailReadbacks(commands);
}

} // namespace Engine
