#include "engine/graphics/pipeline/SunShadows.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>

namespace Engine {
namespace {

/// The map's half width, as a share of the shadow distance, were it to follow the camera in every step. It leaves
/// room for the steps and the fade.
constexpr float radiusShare = 0.62f;
constexpr int stepsAcrossMap = 16;

/// Casters may stand this many radii towards the sun from the map's centre.
constexpr float depthInRadii = 3;

/// Steps that the map holds still by, across and in depth, before it follows the camera: a walk to and fro within
/// them draws the still casters once. The map is wider by as many steps on each side, at the same size of texel,
/// and its range of depth deeper, so that it covers at least what a map that took every step would.
constexpr int heldSteps = 1;
constexpr int heldDepthSteps = 4;

} // namespace

int SunShadows::MapSize(int shadowMapSize) {
    return shadowMapSize + 2 * heldSteps * shadowMapSize / stepsAcrossMap;
}

void SunShadows::Update(const Camera& camera, const Light& sun, LayerMask layerMask) {
    const int size = MapSize(Quality::Current().shadowMapSize);
    if (!map || map->Width() != size) {
        const TextureDescription description{size, size, TextureFormat::ShadowMap};
        staticMap = std::make_shared<RenderTexture>(description);
        map = std::make_shared<RenderTexture>(description);
        casterMaterial = Material::Create("Hidden/ShadowCaster");
        drawnViewProjection = Mat4(0);
        held = {};
    }

    // The kept map is the main camera's. Another camera, a poster's or a probe's, draws its own over the map
    // alone, and the main camera's next frame copies the kept one back whole.
    const Camera* main = Camera::Main();
    const bool keepsMap = !main || main == &camera;

    Fit(camera, sun, keepsMap);
    CollectCasters(camera, layerMask);

    const Gl::ViewScope scope(device);
    const int trianglesBefore = device.statistics.triangles;
    if (keepsMap) {
        const bool isMapNew = !IsStaticMapCurrent();
        if (isMapNew)
            DrawStaticMap();
        DrawMovingCasters(std::exchange(isMapLent, false) || isMapNew);
    } else {
        device.SetView({.target = map});
        device.Clear(true, false, Vec4(0));
        DrawCasters(map, staticCasters);
        DrawCasters(map, movingCasters);
        isMapLent = true;
    }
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

void SunShadows::Fit(const Camera& camera, const Light& sun, bool holds) {
    const float distance = std::min(SceneLighting::Current().shadowDistance, camera.farClip);
    const float radius = distance * radiusShare;
    const float step = 2 * radius / stepsAcrossMap;

    view = glm::scale(Mat4(1), {1, 1, -1}) * glm::mat4_cast(glm::inverse(sun.GetTransform().Rotation()));
    const Vec3 focus =
        camera.GetTransform().Position() + camera.GetTransform().Forward() * (distance * 0.45f);
    const Vec3 stepped = glm::round(TransformPoint(view, focus) / step) * step;

    // Where the camera has gone further than the held steps, the map follows it to its step; half a step of
    // leeway keeps the rounding of whole steps out of the comparison.
    const Vec3 reach = Vec3(Vec2(heldSteps), heldDepthSteps) * step + 0.5f * step;
    const bool isHeld = holds && held.step == step && held.view == view &&
                        glm::all(glm::lessThanEqual(glm::abs(stepped - held.centre), reach));
    const Vec3 centre = isHeld ? held.centre : stepped;
    if (holds)
        held = {centre, view, step};

    const float halfWidth = radius + heldSteps * step;
    const float depth = radius * depthInRadii + heldDepthSteps * step;
    projection = glm::orthoRH_NO(centre.x - halfWidth, centre.x + halfWidth, centre.y - halfWidth,
                                 centre.y + halfWidth, -centre.z - depth, -centre.z + depth);
    worldTexelSize = 2 * halfWidth / map->Width();

    // The shadows end where those of a map that took every step would: they fade out over the last tenth of its
    // half width, wherever the held map's centre lies.
    const Vec2 steppedCentre = (Vec2(stepped) - Vec2(centre)) / (2 * halfWidth) + 0.5f;
    fade = {steppedCentre, 0.9f * radius / (2 * halfWidth), 2 * halfWidth / (0.1f * radius)};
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
        DrawList::ForEachItem(
            *renderer, camera, bounds,
            [&](DrawItem item) {
                if (!item.material->IsTransparent() && DrawList::OpacityOf(item) > 0.5f)
                    casters.push_back(item);
            },
            DrawList::MeshUse::Shadow);
    };

    DrawList::ForEachRendererDrawn(collect);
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
    ++device.statistics.stillShadowMaps;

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
    static const PropertyId fadeId = "_ShadowFade";

    const Mat4 clipToTexture = Placement{Vec3(0.5f), noRotation, Vec3(0.5f)}.ToMatrix();
    PropertyBlock& globals = Graphics::Globals();
    globals.SetTexture(mapId, map);
    globals.SetMatrix(matrixId, clipToTexture * projection * view);
    globals.SetVector(texelId, {1.0f / map->Width(), worldTexelSize, 0, 0});
    globals.SetVector(fadeId, fade);
}

} // namespace Engine
