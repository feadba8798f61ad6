/*
 * Ties canvases and shaders to the cameras of the scene. Enabling the event camera raises
 * onCameraChanged, and each enabled UIEventCanvas answers by handing that camera to its Canvas.
 * Separately, BeginUIMode renders one picture into a texture and moves the main camera to another
 * renderer index, which EndMode puts back.
 */
#include "game/widgets/space/UICameras.h"

#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/ui/Canvas.h"

namespace Marovane::UI {

void MonoUIEventCamera::OnEnable() {
    InjectBehaviour::OnEnable();
    // Reaches the canvases that were enabled before this camera. Those enabled later ask Current()
    // themselves.
    onCameraChanged.Raise(Current());
}

void UIEventCanvas::OnEnable() {
    UseCamera(uiEventCamera->Current());
    uiEventCamera->onCameraChanged.Add(this, &UIEventCanvas::UseCamera);
}

void UIEventCanvas::UseCamera(Camera* camera) {
    auto& canvas = Owner().RequireComponent<Canvas>();
    // A canvas nested in another is left alone.
    const bool isOutermost = !Owner().Parent() || !Canvas::Of(*Owner().Parent());
    if (isOutermost && !canvas.IsOverlay())
        canvas.SetWorldCamera(camera);
}

void MainViewportRenderer::OnCreate() {
    // Each mip level halves both sides: 1920 x 1080 at level 2 gives 480 x 270. The lower bound of
    // 1 keeps a small window from shifting down to an empty texture.
    const Vec2i size = glm::max(Window::Size() >> snapshotMipLevel, 1);
    renderTexture = std::make_shared<RenderTexture>(TextureDescription{
        .width = size.x, .height = size.y, .format = TextureFormat::SrgbRgba8, .depthBits = 24});
}

std::shared_ptr<RenderTexture> MainViewportRenderer::BeginUIMode() {
    // The window may have another shape by now, and the picture is shown over all of it.
    auto& camera = Owner().RequireComponent<Camera>();
    snapshotCamera->SetAspect(camera.Aspect());

    snapshotCamera->SetTargetTexture(renderTexture);
    snapshotCamera->Render();
    // Detached straight after the one render, so the texture keeps this picture.
    snapshotCamera->SetTargetTexture(nullptr);
    snapshotCamera->SetAspect(0.0f);

    camera.rendererIndex = uiModeRendererIndex;
    return renderTexture;
}

void MainViewportRenderer::EndMode() {
    // The index in use before BeginUIMode is not remembered; the configured default is what
    // returns.
    Owner().RequireComponent<Camera>().rendererIndex = defaultRendererIndex;
}

void MainViewportRenderer::Describe(TypeBuilder<MainViewportRenderer>& type) {
    type.Field("snapshotCamera", &MainViewportRenderer::snapshotCamera).Required();
    type.Field("snapshotMipLevel", &MainViewportRenderer::snapshotMipLevel).Range(0, 8);
    type.Field("uiModeRendererIndex", &MainViewportRenderer::uiModeRendererIndex);
    type.Field("defaultRendererIndex", &MainViewportRenderer::defaultRendererIndex);
}

void ReturnCameraVariables::OnUpdate() {
    static const PropertyId directionId = "_CameraWorldDirection";
    static const PropertyId positionId = "_CameraWorldPosition";
    Graphics::Globals().SetVector(directionId, Vec4(GetTransform().Forward(), 0.0f));
    Graphics::Globals().SetVector(positionId, Vec4(GetTransform().Position(), 0.0f));
}

} // namespace Marovane::UI
