#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/graphics/pipeline/ItemLighting.h"
#include "engine/graphics/pipeline/PostProcessor.h"
#include "engine/graphics/pipeline/SunShadows.h"

#include <optional>

namespace Engine {

/// Draws what a camera sees: shadows, opaque things, the sky, fading and transparent things,
/// post-processing and the interface layers, with the renderer's features in between.
class ForwardRenderer {
public:
    ForwardRenderer(Gl::Device& device, CommandRunner& runner);

    void Render(const Camera& camera, const Ref<Texture>& target);

private:
    void RenderGuarded(const Camera& camera, const Ref<Texture>& target);
    void DrawShadows(const Camera& camera, LayerMask layerMask);

    /// Whether the world may be drawn small or have its edges filtered, to save time.
    bool MayLoseDetail(const Camera& camera) const;
    /// The size that the world is drawn at for the target: smaller at a low level where it may lose detail.
    Vec2i WorldSizeOf(const Camera& camera, const Texture& target) const;
    Ref<Texture> ChooseWorldBuffer(const Camera& camera, const Ref<Texture>& target) const;
    /// Thin tubes are drawn at least a pixel wide where no samples smooth their edges.
    static void ShowThinLines(const Texture& worldBuffer);
    void DrawWorld(const RenderContext& context);
    void DrawInterface(const RenderContext& context, LayerMask layerMask);
    void RunFeatures(RenderPassEvent event, const RenderContext& context);
    void DrawAgain(const RenderObjectsFeature& feature);
    void DrawItems(std::span<const DrawItem> items);
    void DrawFading(std::span<const DrawItem> items);
    void DrawTransparent(std::span<const DrawItem> items);
    /// The values that a fading or transparent item is drawn with in place of its renderer's: null for its own,
    /// and none where nothing of it is left to see.
    std::optional<const PropertyBlock*> SeenValues(const DrawItem& item);
    /// For a warm frame: the items that may be given values later (WarmUp::ExpectValues), drawn with them as what
    /// is whole is drawn, opaque or transparent.
    void DrawWithExpectedValues(std::span<const DrawItem> items);

    /// Draws every pass of the item's material, each with its state as `adjust` leaves it, and with
    /// `rendererValues` in place of the renderer's own where they are given.
    template<class Adjust>
    void DrawItemWith(const DrawItem& item, Adjust adjust, const PropertyBlock* rendererValues = nullptr);

    Gl::Device& device;
    CommandRunner& runner;
    SunShadows shadows;
    ItemLighting lighting;
    PostProcessor postProcessor;
    AmbientOcclusion occlusion;
    Mesh skyDome;

    DrawList drawList;
    VolumeStack volumes;
    CommandBuffer featureCommands{"Render feature"};
    PropertyBlock expectedValues;
    PropertyBlock seenValues;
    bool isRendering = false;
};

} // namespace Engine
