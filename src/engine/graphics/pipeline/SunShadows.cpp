#include "engine/graphics/pipeline/SunShadows.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>

namespace Engine {
namespace {

/// The map's half width, as a share of the shadow distance. It leaves room for the steps and the fade.
constexpr float radiusShare = 0.62f;
constexpr float stepsAcrossMap = 16;

/// Casters may stand this many radii towards the sun from the map's centre.
constexpr float depthInRadii = 3;

} // namespace

void SunShadows::Update(const Camera& camera, const Light& sun, LayerMask layerMask) {
    const int size = Quality::Current().shadowMapSize;
    if (!map || map->Width() != size) {
        const TextureDescription description{size, size, TextureFormat::ShadowMap};
        staticMap = std::make_shared<RenderTexture>(description);
        map = std::make_shared<RenderTexture>(description);
        casterMaterial = Material::Create("Hidden/ShadowCaster");
        drawnViewProjection = Mat4(0);
    }

    Fit(camera, sun);
    CollectCasters(camera, layerMask);

    const Gl::ViewScope scope(device);
    const int trianglesBefore = device.statistics.triangles;
    const bool isMapNew = !IsStaticMapCurrent();
    if (isMapNew)
        DrawStaticMap();

    DrawMovingCasters(isMapNew);
    device.statistics.shadowTriangles += device.statistics.triangles - trianglesBefore;
    Publish();
}

void SunShadows::DrawMovingCasters(bool isMapNew) {
    nextMoving.clear();
    for (const DrawItem& caster : movingCasters)
        nextMoving.push_back({caster.renderer, FootprintOf(caster), PatchOf(caster.bounds)});

    // What has moved, come or gone is wiped back to the static shadows where it was and where it is now.
    soiledPatches.clear();
    if (isMapNew) {
        soiledPatches.push_back({0, 0, map->Width(), map->Height()});
    } else {
        const auto isIn = [](const std::vector<DrawnCaster>& casters, const DrawnCaster& caster) {
            return std::ranges::find(casters, caster) != casters.end();
        };
        for (const DrawnCaster& caster : drawnMoving) {
            if (!isIn(nextMoving, caster))
                soiledPatches.push_back(caster.patch);
        }
        for (const DrawnCaster& caster : nextMoving) {
            if (!isIn(drawnMoving, caster))
                soiledPatches.push_back(caster.patch);
        }
    }
    for (const PixelRect& patch : soiledPatches)
        device.CopyDepth(*staticMap, *map, patch);

    // Drawing a caster again where it already is changes nothing, so whatever a wiped patch crosses is drawn whole.
    const auto overlaps = [](const PixelRect& a, const PixelRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    redrawn.clear();
    for (std::size_t i = 0; i < movingCasters.size(); ++i) {
        const PixelRect& patch = nextMoving[i].patch;
        if (std::ranges::any_of(soiledPatches,
                                [&](const PixelRect& soiled) { return overlaps(patch, soiled); }))
            redrawn.push_back(movingCasters[i]);
    }
    DrawCasters(map, redrawn);
    std::swap(drawnMoving, nextMoving);
}

void SunShadows::Fit(const Camera& camera, const Light& sun) {
    const float distance = std::min(SceneLighting::Current().shadowDistance, camera.farClip);
    const float radius = distance * radiusShare;
    const float step = 2 * radius / stepsAcrossMap;

    view = glm::scale(Mat4(1), {1, 1, -1}) * glm::mat4_cast(glm::inverse(sun.GetTransform().Rotation()));
    const Vec3 focus =
        camera.GetTransform().Position() + camera.GetTransform().Forward() * (distance * 0.45f);
    const Vec3 centre = glm::round(TransformPoint(view, focus) / step) * step;

    const float depth = radius * depthInRadii;
    projection = glm::orthoRH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                                 -centre.z - depth, -centre.z + depth);
    worldTexelSize = 2 * radius / map->Width();
}

void SunShadows::CollectCasters(const Camera& camera, LayerMask layerMask) {
    staticCasters.clear();
    movingCasters.clear();

    const Frustum frustum(projection * view);
    const bool isWarming = WarmUp::IsWarming();
    const auto collect = [&](Renderer* renderer) {
        if (!renderer->castsShadows || renderer->IsBatched() ||
            !layerMask.Contains(renderer->Owner().Layer()))
            return;

        const Bounds bounds = renderer->WorldBounds();
        const bool isInView = frustum.Overlaps(bounds) && renderer->IsActiveAndEnabled();
        if ((!isWarming && !isInView) || !IsFinite(bounds.center + bounds.extents))
            return;

        // What only a warm frame draws goes with the moving casters, so the kept map of the static ones stays.
        std::vector<DrawItem>& casters = renderer->isStatic && isInView ? staticCasters : movingCasters;
        DrawList::ForEachItem(*renderer, camera, bounds, [&](DrawItem item) {
            item.mesh = &item.mesh->ForShadows();
            if (!renderer->IsActiveAndEnabled())
                item.model = WarmUp::Collapsed(item.model);
            if (!item.material->IsTransparent() && DrawList::OpacityOf(item) > 0.5f)
                casters.push_back(item);
        });
    };

    std::ranges::for_each(Renderer::All(), collect);
    if (isWarming)
        std::ranges::for_each(WarmUp::SwitchedOffRenderers(), collect);
}

SunShadows::Footprint SunShadows::FootprintOf(const DrawItem& caster) {
    return {caster.mesh->Version(), caster.slot, caster.model};
}

bool SunShadows::IsStaticMapCurrent() const {
    return drawnViewProjection == projection * view &&
           std::ranges::equal(staticCasters, drawnFootprints, {}, FootprintOf);
}

void SunShadows::DrawStaticMap() {
    device.SetView({.target = staticMap});
    device.Clear(true, false, Vec4(0));
    DrawCasters(staticMap, staticCasters);

    drawnViewProjection = projection * view;
    drawnFootprints.clear();
    std::ranges::transform(staticCasters, std::back_inserter(drawnFootprints), FootprintOf);
}

void SunShadows::DrawCasters(const Ref<Texture>& target, std::span<const DrawItem> casters) {
    device.SetView({.target = target, .view = view, .projection = projection});
    for (const DrawItem& caster : casters)
        device.Draw({*caster.mesh, *casterMaterial, caster.model, caster.slot});
}

PixelRect SunShadows::PatchOf(const Bounds& bounds) const {
    // Blend shapes may reach a little beyond their mesh's bounds.
    const Bounds clip = Bounds{bounds.center, bounds.extents * 1.25f}.Transformed(projection * view);
    const Vec2 size = map->Size();
    const Vec2i low = glm::clamp((Vec2(clip.Min()) * 0.5f + 0.5f) * size - 2.0f, Vec2(0), size);
    const Vec2i high = glm::clamp((Vec2(clip.Max()) * 0.5f + 0.5f) * size + 3.0f, Vec2(0), size);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SunShadows::Publish() const {
    static const PropertyId mapId = "_ShadowMap";
    static const PropertyId matrixId = "_ShadowMatrix";
    static const PropertyId texelId = "_ShadowTexel";

    const Mat4 clipToTexture = Placement{Vec3(0.5f), noRotation, Vec3(0.5f)}.ToMatrix();
    PropertyBlock& globals = Graphics::Globals();
    globals.SetTexture(mapId, map);
    globals.SetMatrix(matrixId, clipToTexture * projection * view);
    globals.SetVector(texelId, {1.0f / map->Width(), worldTexelSize, 0, 0});
}

} // namespace Engine
