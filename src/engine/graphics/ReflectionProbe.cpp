#include "engine/graphics/ReflectionProbe.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Layers.h"

namespace Engine {

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& type) {
    type.Field("refreshMode", &ReflectionProbe::refreshMode);
    type.Field("resolution", &ReflectionProbe::resolution).Range(4, 256);
    type.Field("fieldOfView", &ReflectionProbe::fieldOfView).Range(10.0f, 170.0f);
    type.Method("RenderProbe", &ReflectionProbe::RenderProbe);
}

void ReflectionProbe::OnStart() {
    if (refreshMode == ReflectionProbeRefresh::OnAwake)
        RenderProbe();
}

void ReflectionProbe::RenderProbe() {
    Camera& camera = Eye();
    if (!texture || texture->Width() != resolution)
        texture = std::make_shared<RenderTexture>(TextureDescription{
            .width = resolution, .height = resolution, .format = TextureFormat::Rgba16F, .depthBits = 24});

    camera.fieldOfView = fieldOfView;
    camera.SetTargetTexture(texture);
    camera.Render();
    camera.SetTargetTexture(nullptr);

    // A direction only: the picture is of things far enough away that where on the water one looks hardly matters.
    Mat4 view = camera.WorldToCameraMatrix();
    view[3] = Vec4(0, 0, 0, 1);
    PropertyBlock& globals = Graphics::Globals();
    globals.SetTexture("_ReflectionTex", texture);
    globals.SetMatrix("_ReflectionMatrix", camera.ProjectionMatrix() * view);
    globals.SetFloat("_ReflectionShown", 1.0f);
}

Camera& ReflectionProbe::Eye() {
    if (eye)
        return *eye;

    // A child of its own, so that it looks up whichever way the probe is turned, and draws only when asked.
    GameObject& object = GameObject::Create("Reflection Camera", &Owner());
    object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.usesPostProcessing = false;
    camera.cullingMask = LayerMask::All().Without(Layers::ui);
    camera.interfaceMask = {};
    camera.farClip = 600.0f;
    eye = &camera;
    return camera;
}

} // namespace Engine
