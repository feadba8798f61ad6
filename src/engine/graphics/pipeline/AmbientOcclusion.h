#pragma once

#include "engine/graphics/gl/Device.h"
#include "engine/graphics/pipeline/RendererConfig.h"

namespace Engine {

/// The switch over the ambient occlusion of every renderer, beside each feature's own: the game turns it off
/// while the player wears a body that is not made for it. On at start.
namespace SSAOEnabled {

bool IsOn();
void Set(bool isOn);

} // namespace SSAOEnabled

/// Darkens the corners and creases of the opaque world, as the sky's light reaches them less: a pass over the
/// depth buffer once the opaque things are drawn, before the sky and whatever is transparent.
///
/// It is drawn only at a quality level that has it, while it is active and SSAOEnabled is on, and only for a
/// perspective camera. Pixels whose stencil an earlier feature has set to `stencilReference` or more keep their
/// light: a RenderObjectsFeature that marks a layer so, listed before this one, exempts that layer.
class AmbientOcclusionFeature final : public RenderFeature {
public:
    float radius = 0.5f;    ///< How far around a point its surroundings shade it, in units.
    float intensity = 1.0f; ///< 1 lets a point at the bottom of a deep crease go quite dark.
    int stencilReference = 5;

    static void Describe(TypeBuilder<AmbientOcclusionFeature>& type);

    RenderPassEvent PassEvent() const override { return RenderPassEvent::AfterOpaques; }

    /// Records nothing: the renderer draws it itself, since it reads the depth that it is drawing into.
    void Record(CommandBuffer&, const RenderContext&) const override {}

    /// Whether a camera drawing now would draw it.
    bool IsDrawn() const;
};

/// The pass itself, owned by a renderer. It shades at half the resolution, and softens the result while it
/// multiplies it into the target, which must hold the depth of what it shows.
class AmbientOcclusion {
public:
    explicit AmbientOcclusion(Gl::Device& device) : device(device) {}

    void Apply(const AmbientOcclusionFeature& feature, const Mat4& projection);

private:
    Gl::Device& device;
    std::shared_ptr<Material> material;
};

} // namespace Engine
