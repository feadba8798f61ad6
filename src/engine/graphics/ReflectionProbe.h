#pragma once

#include "engine/scene/GameObject.h"

#include <memory>

namespace Engine {

class Camera;
class RenderTexture;

enum class ReflectionProbeRefresh {
    OnAwake,      ///< Once, when it starts.
    ViaScripting, ///< Only when RenderProbe is called: after whatever changes the sky.
};

/// A small picture of what is above its place: the sky, and what stands against it. Water shows it at a slant.
///
/// Shaders read the one rendered last, as `_ReflectionTex`, through `_ReflectionMatrix`, which takes a world
/// direction to that picture's clip space, and `_ReflectionShown` is 1; with none rendered, all three are zero.
/// Its camera looks along its object's +y and ignores the UI layer.
class ReflectionProbe final : public Component {
public:
    ReflectionProbeRefresh refreshMode = ReflectionProbeRefresh::OnAwake;
    int resolution = 32;        ///< Pixels across.
    float fieldOfView = 150.0f; ///< Degrees: wide, so that a low slant still sees the sky near the horizon.

    static void Describe(TypeBuilder<ReflectionProbe>& type);

    /// Now, whether or not it is enabled.
    void RenderProbe();

    /// None until it is first rendered.
    const std::shared_ptr<RenderTexture>& Texture() const { return texture; }

private:
    void OnStart() override;
    Camera& Eye();

    std::shared_ptr<RenderTexture> texture;
    Handle<Camera> eye;
};

} // namespace Engine
