/*
 * Free functions over a single global GraphicsSystem, which owns the device, the events and the
 * global property values. The immediate operations have no drawing code of their own: they record
 * a short buffer and pass it to Execute, so they behave as the recorded commands do. Queries that
 * need the device test IsRunning first, because the device pointer is null until then.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/GraphicsSystem.h"
#include "engine/os/Window.h"

#include <cmath>

namespace Engine::Graphics {
namespace {

GraphicsSystem& System() {
    return Global<GraphicsSystem>();
}

// The buffer is run before this returns, so the callers' lambdas can capture their arguments by
// reference.
template<class Record>
void RunAtOnce(Record record) {
    CommandBuffer commands("Immediate");
    record(commands);
    Execute(commands);
}

} // namespace

bool IsRunning() {
    return System().Device() != nullptr;
}

bool HasFramebufferFetch() {
    return IsRunning() && System().Device()->HasFramebufferFetch();
}

bool IsSoftwareRasterizer() {
    return IsRunning() && System().Device()->IsSoftware();
}

Event<>& OnBeginRendering() {
    return System().beginRendering;
}

bool DrawsThisFrame() {
    return Window::ShouldDraw() && IsRunning();
}

Event<CommandBuffer&, Vec2i>& OnDrawOverlay() {
    return System().drawOverlay;
}

void Execute(const CommandBuffer& commands) {
    System().Execute(commands);
}

void Blit(Ref<Texture> source, Ref<RenderTexture> destination) {
    RunAtOnce([&](CommandBuffer& commands) { commands.Blit(source, destination); });
}

void Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material, int pass) {
    RunAtOnce([&](CommandBuffer& commands) { commands.Blit(source, destination, material, pass); });
}

void CopyTexture(Ref<Texture> source, Ref<Texture> destination) {
    RunAtOnce([&](CommandBuffer& commands) { commands.CopyTexture(source, destination); });
}

void Clear(Ref<RenderTexture> target, const Color& color) {
    RunAtOnce([&](CommandBuffer& commands) {
        commands.SetRenderTarget(target);
        commands.ClearRenderTarget(true, true, color);
    });
}

Bitmap ReadPixels(Ref<Texture> source) {
    std::shared_ptr<Readback> request;
    RunAtOnce([&](CommandBuffer& commands) {
        request = commands.RequestReadback(source);
        // Waiting inside the same buffer completes the request before RunAtOnce returns. It also
        // completes earlier pending read-backs, so their callbacks may run during this call.
        commands.WaitForReadbacks();
    });
    return std::move(request->pixels);
}

Bitmap Screenshot() {
    Bitmap picture = ReadPixels(System().Screen());
    for (Color32& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

void Finish() {
    if (IsRunning())
        System().Device()->Finish();
}

PropertyBlock& Globals() {
    return System().globals;
}

float ShaderTime(double gameSeconds) {
    // The remainder is taken in double and narrowed afterwards: 2500.25 becomes 500.25.
    return static_cast<float>(std::fmod(gameSeconds, shaderTimeWrap));
}

FrameStatistics Statistics() {
    // All counts are zero while there is no device.
    return IsRunning() ? System().Device()->statistics : FrameStatistics();
}

} // namespace Engine::Graphics
