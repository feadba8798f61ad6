#pragma once

#include "engine/graphics/Camera.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/contracts/view/IMainViewportRenderer.h"
#include "game/core/injection/InjectBehaviour.h"

// What ties the screens to the cameras that they are seen through.

namespace Marovane::UI {

/// Makes its object's camera the one through which pointers reach canvases in the world.
class MonoUIEventCamera final : public InjectBehaviour, public IUIEventCamera {
public:
    Camera* Current() override { return Owner().GetComponent<Camera>(); }

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IUIEventCamera>(this); }
    void OnEnable() override;
};

/// Keeps its object's canvas on that camera, if it is an outermost canvas that stands in the world.
class UIEventCanvas final : public Component {
    void OnEnable() override;
    void OnDisable() override { uiEventCamera->onCameraChanged.RemoveAllOf(*this); }
    void UseCamera(Camera* camera);

    InjectReference<IUIEventCamera> uiEventCamera;
};

/// On the main camera: freezes the scene into a texture, and draws with another renderer until told to stop.
class MainViewportRenderer final : public InjectBehaviour, public IMainViewportRenderer {
public:
    /// The texture keeps the size that the window had when this was created.
    std::shared_ptr<RenderTexture> BeginUIMode() override;
    void EndMode() override;

    static void Describe(TypeBuilder<MainViewportRenderer>& type);

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IMainViewportRenderer>(this); }
    void OnCreate() override;

    Handle<Camera> snapshotCamera;
    int snapshotMipLevel = 0;
    int uiModeRendererIndex = 3;
    int defaultRendererIndex = 1;

    std::shared_ptr<RenderTexture> renderTexture;
};

/// Tells every shader where its object is and where it looks.
class ReturnCameraVariables final : public Component {
    void OnUpdate() override;
};

} // namespace Marovane::UI
