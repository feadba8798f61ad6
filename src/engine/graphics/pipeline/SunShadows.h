#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/pipeline/DrawList.h"

namespace Engine {

/// The sun's shadow map for what a camera sees.
///
/// The map moves in coarse steps of whole texels, and holds still until the camera has gone a step further than
/// that. So edges never crawl, and while it holds the shadows of static renderers are kept: a frame only wipes
/// and redraws the patches where something has moved. A caster that is not static but stood still since the last
/// frame is not drawn again either, unless such a patch crosses its own. The map is kept for the main camera;
/// another one draws the whole map for itself, and leaves the kept one as it was.
class SunShadows {
public:
    explicit SunShadows(Gl::Device& device) : device(device) {}

    /// Brings the map up to date and sets the globals that Lighting.glsl reads it through.
    void Update(const Camera& camera, const Light& sun, LayerMask layerMask);

private:
    /// Everything that decides how a static renderer marks the map.
    struct Footprint {
        std::uint64_t meshVersion;
        int slot;
        Mat4 model;

        bool operator==(const Footprint&) const = default;
    };

    static Footprint FootprintOf(const DrawItem& caster);

    /// A moving caster as the map holds it.
    struct DrawnCaster {
        const Renderer* renderer;
        Footprint footprint;
        PixelRect patch;

        bool operator==(const DrawnCaster&) const = default;
    };

    /// The texels of a side of the map, for a quality's size of it: wider by the steps that it holds still by.
    static int MapSize(int shadowMapSize);

    /// Where the map lies, held still since an earlier fit where `holds`.
    void Fit(const Camera& camera, const Light& sun, bool holds);
    void CollectCasters(const Camera& camera, LayerMask layerMask);
    bool IsStaticMapCurrent() const;
    void DrawStaticMap();
    void DrawCasters(const Ref<Texture>& target, std::span<const DrawItem> casters);
    void DrawMovingCasters(bool isMapNew);
    PixelRect PatchOf(const Bounds& bounds) const;
    void Publish() const;

    Gl::Device& device;
    std::shared_ptr<Material> casterMaterial;
    Ref<Texture> staticMap;
    Ref<Texture> map;

    Mat4 view{1};
    Mat4 projection{1};
    float worldTexelSize = 0;
    Vec4 fade{0};

    /// Where the kept map lies while it holds still.
    struct Held {
        Vec3 centre{0};
        Mat4 view{0};
        float step = 0;
    };
    Held held;
    bool isMapLent = false; ///< Another camera has drawn over the map since the main one.

    std::vector<DrawItem> staticCasters;
    std::vector<DrawItem> movingCasters;
    std::vector<Footprint> drawnFootprints;
    Mat4 drawnViewProjection{0};
    std::vector<DrawnCaster> drawnMoving;
    std::vector<DrawnCaster> nextMoving;
    std::vector<PixelRect> soiledPatches;
    std::vector<DrawItem> redrawn;
};

} // namespace Engine
