#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Camera;
class VolumeStack;

/// The places in a camera's drawing at which a custom pass can run.
enum class RenderPassEvent {
    BeforeOpaques,
    AfterOpaques,
    AfterSky,
    AfterTransparents,
    AfterPostProcessing, ///< Last of all, after the interface layers too, at full resolution.
};

/// What the camera that is being drawn tells its features.
struct RenderContext {
    const Camera& camera;
    const VolumeStack& volumes;
    Mat4 view;
    Mat4 projection;
};

/// A custom pass that a renderer runs for each of its cameras.
class RenderFeature : public Asset {
public:
    static void Describe(TypeBuilder<RenderFeature>& type);

    /// Being switched is the one change that a shared feature allows.
    bool IsActive() const { return isActive; }
    void SetActive(bool value) const { isActive = value; }

    virtual RenderPassEvent PassEvent() const = 0;

    /// The commands run straight afterwards, on the camera's target and with its matrices.
    virtual void Record(CommandBuffer& commands, const RenderContext& context) const = 0;

private:
    mutable bool isActive = true;
};

/// Draws the opaque renderers of some layers once more, and may mark their pixels in the stencil buffer.
class RenderObjectsFeature : public RenderFeature {
public:
    RenderPassEvent passEvent = RenderPassEvent::AfterOpaques;
    LayerMask layerMask;
    bool overrideStencilState = false;
    int stencilReference = 0;
    CompareFunction stencilCompareFunction = CompareFunction::Always;

    static void Describe(TypeBuilder<RenderObjectsFeature>& type);

    RenderPassEvent PassEvent() const override { return passEvent; }

    /// Records nothing: the renderer draws these itself, with their lights.
    void Record(CommandBuffer&, const RenderContext&) const override {}
};

/// One way for a camera to draw, chosen by Camera::rendererIndex.
class RendererConfig : public Asset {
public:
    LayerMask layerMask = LayerMask::All(); ///< Narrows the camera's culling mask.
    bool drawsSky = true;                   ///< Off where a feature covers the background anyway.

    /// Off for views that show a painting up close, which keep full resolution at every quality level.
    bool allowsRenderScale = true;

    /// Off where a picture of the world stands in for it: a canvas that stands in the world, such as a speech
    /// bubble, belongs to that picture, and is not drawn crisp over it.
    bool drawsWorldCanvases = true;

    /// Features of one event run in this order.
    std::vector<Ref<RenderFeature>> features;

    static void Describe(TypeBuilder<RendererConfig>& type);
};

} // namespace Engine
