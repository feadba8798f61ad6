#include "engine/graphics/pipeline/ForwardRenderer.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/models/Surfaces.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>

namespace Engine {
namespace {

/// The unit sphere from just below the horizon up, with its rings closest where the colour changes fastest.
MeshData SkyDome() {
    constexpr int rings = 24;
    constexpr int segments = 48;
    constexpr float lowestAngle = -0.02f;

    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float share = static_cast<float>(ring) / rings;
        const float angle = Lerp(lowestAngle, pi / 2, share * share);
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return Surfaces::Lathe(profile, segments, 360);
}

/// Whether the items need the screen's depth and stencil wiped before them. Over a wiped depth every test that
/// lets the nearer through passes, so items that write neither need no test at all, as the controls of a screen.
bool NeedsOwnDepth(std::span<const DrawItem> items) {
    return std::ranges::any_of(items, [](const DrawItem& item) {
        return std::ranges::any_of(
            item.material->GetShader()->Source().passes, [](const ShaderSource::Pass& pass) {
                const RenderState& state = pass.state;
                const bool passesAll = state.depthTest == CompareFunction::Always ||
                                       state.depthTest == CompareFunction::LessEqual;
                return state.writesDepth || !passesAll || state.stencil != StencilState{};
            });
    });
}

// How a fading item is drawn: first its depth, then its colour over what lies behind it.
void WritesDepthOnly(RenderState& state) {
    state.writesColor = false;
}

void BlendsOver(RenderState& state) {
    using enum BlendFactor;
    state.blend = {SrcAlpha, OneMinusSrcAlpha, One, OneMinusSrcAlpha};
}

void KeepsState(RenderState&) {}

/// The pixels of the view's target that a rectangle of the world covers, or none where part of it is behind the eye.
std::optional<PixelRect> PixelsCovering(const std::array<Vec3, 4>& corners, const Gl::View& view) {
    const Mat4 toClip = view.projection * view.view;
    const Vec2 size(view.target->Width(), view.target->Height());
    Vec2 low(size);
    Vec2 high(0.0f);
    for (const Vec3& corner : corners) {
        const Vec4 clip = toClip * Vec4(corner, 1.0f);
        if (clip.w <= 0.0f)
            return std::nullopt;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    low = glm::clamp(glm::round(low), Vec2(0.0f), size);
    high = glm::clamp(glm::round(high), low, size);
    return PixelRect{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                     static_cast<int>(high.y - low.y)};
}

} // namespace

ForwardRenderer::ForwardRenderer(Gl::Device& device, CommandRunner& runner)
    : device(device),
      runner(runner),
      shadows(device),
      postProcessor(device, runner),
      occlusion(device),
      skyDome(SkyDome()) {}

void ForwardRenderer::Render(const Camera& camera, const Ref<Texture>& target) {
    if (std::exchange(isRendering, true))
        throw std::logic_error("a camera cannot be rendered from inside another's rendering");

    const Gl::ViewScope scope(device);
    Log::Guard([&] { RenderGuarded(camera, target); });
    isRendering = false;
}

void ForwardRenderer::RenderGuarded(const Camera& camera, const Ref<Texture>& target) {
    const RenderContext context{camera, volumes, camera.WorldToCameraMatrix(), camera.ProjectionMatrix()};
    const std::uint32_t layers = camera.cullingMask.bits & camera.CurrentRenderer().layerMask.bits;
    const LayerMask worldLayers{layers & ~camera.interfaceMask.bits};

    if (camera.usesPostProcessing && camera.clear != CameraClear::Depth)
        volumes.Gather();
    else
        volumes.Clear();

    drawList.Collect(camera, worldLayers, context.projection * context.view);
    const QualitySettings& quality = Quality::Current();
    const bool isEnlarged = WorldSizeOf(camera, *target) != target->Size();
    postProcessor.Prepare(volumes, quality.smoothsEdges && MayLoseDetail(camera) &&
                                       (quality.smoothsEnlargedEdges || !isEnlarged));
    lighting.BeginCamera(camera, context.projection * context.view);
    DrawShadows(camera, worldLayers);

    const Ref<Texture> worldBuffer = ChooseWorldBuffer(camera, target);
    ShowThinLines(*worldBuffer);
    device.SetView({.target = worldBuffer, .view = context.view, .projection = context.projection});
    DrawWorld(context);
    if (worldBuffer != target)
        postProcessor.Apply(worldBuffer, target, context.projection);

    device.SetTarget(target);
    DrawInterface(context, {layers & camera.interfaceMask.bits});
    RunFeatures(RenderPassEvent::AfterPostProcessing, context);
}

void ForwardRenderer::DrawShadows(const Camera& camera, LayerMask layerMask) {
    const Light* sun = Light::Sun();
    if (!sun || !sun->castsShadows)
        return;

    const auto showsShadows = [&](const DrawItem& item) {
        return item.renderer->receivesShadows &&
               Light::Sun(item.layer, item.renderer->renderingLayerMask) == sun;
    };
    if (std::ranges::any_of(drawList.opaque, showsShadows)) {
        shadows.Update(camera, *sun, {layerMask.bits & sun->cullingMask.bits});
        lighting.SetShadowCaster(sun);
    }
}

bool ForwardRenderer::MayLoseDetail(const Camera& camera) const {
    return !drawList.IsEmpty() && camera.clear != CameraClear::Depth && !camera.TargetTexture() &&
           camera.CurrentRenderer().allowsRenderScale;
}

Vec2i ForwardRenderer::WorldSizeOf(const Camera& camera, const Texture& target) const {
    return MayLoseDetail(camera) ? Quality::Current().WorldSize(target.Size()) : target.Size();
}

Ref<Texture> ForwardRenderer::ChooseWorldBuffer(const Camera& camera, const Ref<Texture>& target) const {
    if (camera.clear == CameraClear::Depth)
        return target;

    const QualitySettings& quality = Quality::Current();
    const Vec2i size = WorldSizeOf(camera, *target);
    const int samples = drawList.IsEmpty() ? 1 : quality.samples;

    const bool needsDepth = !drawList.IsEmpty() && target->Description().depthBits == 0;
    if (size == target->Size() && samples == 1 && !postProcessor.HasEffects() && !needsDepth)
        return target;
    return RenderTexture::Temporary(
        {.width = size.x, .height = size.y, .format = target->Format(), .depthBits = 24, .samples = samples});
}

void ForwardRenderer::ShowThinLines(const Texture& worldBuffer) {
    static const PropertyId thinLinesId = "_ThinLines";

    const bool isSmoothed = worldBuffer.Description().samples > 1;
    Graphics::Globals().SetFloat(thinLinesId, isSmoothed ? 0.0f : 1.0f);
}

void ForwardRenderer::DrawWorld(const RenderContext& context) {
    static const PropertyId hazeColorId = "_HazeColor";

    const Camera& camera = context.camera;
    const bool wantsSky = camera.clear == CameraClear::Sky && camera.CurrentRenderer().drawsSky;
    const Material* sky = wantsSky ? SceneLighting::Current().sky.get() : nullptr;
    const Color background = sky ? sky->GetColor(hazeColorId) : camera.backgroundColor;
    device.Clear(true, camera.clear != CameraClear::Depth, background.Linear().Rgba());

    RunFeatures(RenderPassEvent::BeforeOpaques, context);
    DrawItems(drawList.opaque);
    RunFeatures(RenderPassEvent::AfterOpaques, context);

    if (sky) {
        lighting.ChooseSunOnly();
        device.Draw({skyDome, *sky});
    }
    RunFeatures(RenderPassEvent::AfterSky, context);

    DrawFading(drawList.fading);
    // Whatever is opaque may fade one day, as a figure through a doorway does, and be given other values, which
    // are drawn as what is whole is: a thinned thing that fades is drawn fainter instead (SeenValues). What is
    // transparent, as a fountain's spray, is given them too, and is drawn only with its own blend.
    if (WarmUp::IsWarming()) {
        DrawFading(drawList.opaque);
        DrawWithExpectedValues(drawList.opaque);
        DrawWithExpectedValues(drawList.fading);
        DrawWithExpectedValues(drawList.transparent);
    }
    DrawTransparent(drawList.transparent);
    RunFeatures(RenderPassEvent::AfterTransparents, context);
}

void ForwardRenderer::DrawInterface(const RenderContext& context, LayerMask layerMask) {
    drawList.Collect(context.camera, layerMask, context.projection * context.view);
    if (drawList.IsEmpty())
        return;

    lighting.SetShadowCaster(nullptr);
    // Wiping the depth is a pass over every pixel of the screen, so it is done only for what needs it, such as a
    // model shown on a control.
    const bool needsDepth =
        !drawList.fading.empty() || NeedsOwnDepth(drawList.opaque) || NeedsOwnDepth(drawList.transparent);
    // A warm frame, behind the curtains, has the driver meet the controls drawn both ways, since each is a state
    // of its own that would stall the first frame to need it.
    const bool isWarming = WarmUp::IsWarming();
    if (!needsDepth || isWarming) {
        const auto passesAll = [](RenderState& state) { state.depthTest = CompareFunction::Always; };
        for (const DrawItem& item : drawList.opaque)
            DrawItemWith(item, passesAll);
        for (const DrawItem& item : drawList.transparent)
            DrawItemWith(item, passesAll);
    }
    if (!needsDepth && !isWarming)
        return;
    device.Clear(true, false, Vec4(0));
    DrawItems(drawList.opaque);
    DrawFading(drawList.fading);
    DrawTransparent(drawList.transparent);
}

void ForwardRenderer::RunFeatures(RenderPassEvent event, const RenderContext& context) {
    for (const Ref<RenderFeature>& feature : context.camera.CurrentRenderer().features) {
        if (!feature || !feature->IsActive() || feature->PassEvent() != event)
            continue;

        if (const auto* objects = dynamic_cast<const RenderObjectsFeature*>(feature.get()))
            DrawAgain(*objects);
        if (const auto* shading = dynamic_cast<const AmbientOcclusionFeature*>(feature.get());
            shading && shading->IsDrawn())
            occlusion.Apply(*shading, context.projection);

        lighting.ChooseSunOnly();
        Log::Guard([&] { feature->Record(featureCommands, context); });
        runner.Run(featureCommands);
        featureCommands.Clear();
    }
}

template<class Adjust>
void ForwardRenderer::DrawItemWith(const DrawItem& item, Adjust adjust, const PropertyBlock* rendererValues) {
    lighting.Choose(item);

    const std::optional<PixelRect> scissor = device.CurrentView().scissor;
    if (item.renderer->cutTo) {
        if (const std::optional<PixelRect> cut = PixelsCovering(*item.renderer->cutTo, device.CurrentView()))
            device.SetScissor(cut);
    }

    const std::vector<ShaderSource::Pass>& passes = item.material->GetShader()->Source().passes;
    for (int pass = 0; pass < std::ssize(passes); ++pass) {
        RenderState state = passes[pass].state;
        adjust(state);
        device.Draw({.mesh = *item.mesh,
                     .material = *item.material,
                     .model = item.model,
                     .subMesh = item.slot,
                     .pass = pass,
                     .overrides = {item.renderer->FindSlotProperties(item.slot),
                                   rendererValues ? rendererValues : &item.renderer->Properties(),
                                   &lighting.Values()},
                     .keywords = lighting.Keywords(),
                     .state = &state,
                     .ranges = drawList.RunsOf(item)});
    }
    device.SetScissor(scissor);
}

void ForwardRenderer::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items)
        DrawItemWith(item, KeepsState);
}

void ForwardRenderer::DrawFading(std::span<const DrawItem> items) {
    // Depth first, so that only the nearest surface blends: a fading figure must not show its insides.
    for (const DrawItem& item : items) {
        if (const std::optional<const PropertyBlock*> values = SeenValues(item))
            DrawItemWith(item, WritesDepthOnly, *values);
    }
    for (const DrawItem& item : items) {
        if (const std::optional<const PropertyBlock*> values = SeenValues(item))
            DrawItemWith(item, BlendsOver, *values);
    }
}

void ForwardRenderer::DrawTransparent(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (const std::optional<const PropertyBlock*> values = SeenValues(item))
            DrawItemWith(item, KeepsState, *values);
    }
}

// A warm frame meets a thinned variant only in the state of what is drawn whole, since each further state of a
// variant is another program that the driver compiles and keeps. So what is thinned while it fades is drawn with
// its fading variant, fainter by the share that it leaves out, which is as much of it seen. What a camera fades
// (`_Faded`) is drawn as fading as well, or, where it is transparent, with its opacity lowered.
std::optional<const PropertyBlock*> ForwardRenderer::SeenValues(const DrawItem& item) {
    static const PropertyId seeThroughId("_SeeThrough");
    static const PropertyId fadedId("_Faded");
    static const PropertyId opacityId("_Opacity");

    const PropertyBlock& own = item.renderer->Properties();
    const bool isOpaque = !item.material->IsTransparent();
    const float share = isOpaque ? own.GetFloat(seeThroughId) : 0.0f;
    if (share <= 0.0f && own.GetFloat(fadedId) <= 0.0f)
        return nullptr;
    const float opacity = DrawList::SeenOpacityOf(item) * (1.0f - share);
    if (opacity <= 0.0f)
        return std::nullopt;
    seenValues = own;
    if (isOpaque)
        seenValues.Remove(seeThroughId);
    seenValues.SetFloat(opacityId, opacity);
    return &seenValues;
}

void ForwardRenderer::DrawWithExpectedValues(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        const PropertyBlock* expected = WarmUp::ExpectedValuesOf(*item.renderer);
        if (!expected)
            continue;

        // As the giver will give them: into the renderer's own values.
        expectedValues = item.renderer->Properties();
        expectedValues.Merge(*expected);
        DrawItemWith(item, KeepsState, &expectedValues);
    }
}

void ForwardRenderer::DrawAgain(const RenderObjectsFeature& feature) {
    for (const DrawItem& item : drawList.opaque) {
        if (!feature.layerMask.Contains(item.layer))
            continue;

        DrawItemWith(item, [&](RenderState& state) {
            if (feature.overrideStencilState)
                state.stencil = {feature.stencilCompareFunction, feature.stencilReference, true};
        });
    }
}

} // namespace Engine
