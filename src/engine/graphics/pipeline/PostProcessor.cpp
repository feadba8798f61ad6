/*
 * Brings a finished world image to its target by the cheapest route that the current settings
 * allow: a direct copy, a stretch, or a full-screen draw with effects. Prepare stores the settings
 * that HasEffects and Apply read, so it has to run first for each camera. The material is made at
 * the first draw that needs it and then reused, with its values and keywords set afresh each time.
 */
#include "engine/graphics/pipeline/PostProcessor.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"

namespace Engine {
namespace {

/// The passes of "Hidden/PostProcess".
enum PostPass { EffectsPass, BlurPass };

/// The blur is a share of the picture, whatever its resolution.
constexpr int blurredHeight = 270;

const PropertyId depthOfFieldKeyword = "DEPTH_OF_FIELD";
const PropertyId gradingKeyword = "GRADING";
const PropertyId smoothEdgesKeyword = "SMOOTH_EDGES";
const PropertyId blurredSceneId = "_BlurredScene";
const PropertyId sceneDepthId = "_SceneDepth";

} // namespace

void PostProcessor::Prepare(const VolumeStack& volumes, bool wantsSmoothEdges) {
    smoothsEdges = wantsSmoothEdges;
    adjustments = volumes.Get<ColorAdjustments>();
    vignette = volumes.Get<Vignette>();
    // A quality level without depth of field gets a default one, whatever the volumes ask for.
    depthOfField = Quality::Current().hasDepthOfField ? volumes.Get<DepthOfField>() : DepthOfField();
}

bool PostProcessor::HasEffects() const {
    return smoothsEdges || HasGrading() || depthOfField.strength > 0;
}

bool PostProcessor::HasGrading() const {
    return !adjustments.IsNeutral() || vignette.intensity > 0;
}

void PostProcessor::Apply(const Ref<Texture>& scene, const Ref<Texture>& target, const Mat4& projection) {
    static const PropertyId gainId = "_Gain";
    static const PropertyId contrastId = "_Contrast";
    static const PropertyId saturationId = "_Saturation";
    static const PropertyId vignetteId = "_Vignette";

    // A plain copy neither scales nor converts, so size and format must both match.
    if (!HasEffects() && scene->Size() == target->Size() && scene->Format() == target->Format()) {
        device.CopyColor(*scene, *target, PixelRect::Covering(*scene));
        return;
    }

    // Samples are resolved at the scene's own size before anything stretches or reads the colours.
    // A scene with one sample is used as it is.
    const Ref<Texture> colors = scene->Description().samples > 1 ? Resolved(scene, scene->Format()) : scene;
    if (!HasEffects()) {
        device.SetTarget(target);
        runner.Stretch(colors);
        return;
    }

    if (!material)
        material = Material::Create("Hidden/PostProcess");
    // Exposure counts in powers of two: 1 doubles the tint's linear colour, and -1 halves it.
    material->SetVector(gainId, adjustments.tint.Linear().Rgba() * std::exp2(adjustments.exposure));
    material->SetFloat(contrastId, adjustments.contrast);
    material->SetFloat(saturationId, adjustments.saturation);
    material->SetColor(vignetteId, vignette.color.WithAlpha(vignette.intensity));
    material->SetKeyword(gradingKeyword, HasGrading());
    material->SetKeyword(smoothEdgesKeyword, smoothsEdges);
    material->SetKeyword(depthOfFieldKeyword, depthOfField.strength > 0);
    if (depthOfField.strength > 0)
        SetUpDepthOfField(scene, colors, projection);

    // The target is set only now, because setting up the depth of field leaves the blur's buffer
    // as the current one.
    device.SetTarget(target);
    device.DrawFullScreen(colors, *material, EffectsPass);
    // The material outlives this call, so it is left without references to this frame's temporary
    // textures.
    material->SetTexture(blurredSceneId, nullptr);
    material->SetTexture(sceneDepthId, nullptr);
}

Ref<Texture> PostProcessor::Resolved(const Ref<Texture>& scene, TextureFormat format) {
    const Ref<Texture> copy = RenderTexture::Temporary({scene->Width(), scene->Height(), format});
    if (format == TextureFormat::Depth)
        device.CopyDepth(*scene, *copy, PixelRect::Covering(*scene));
    else
        device.CopyColor(*scene, *copy, PixelRect::Covering(*scene));
    return copy;
}

void PostProcessor::SetUpDepthOfField(const Ref<Texture>& scene, const Ref<Texture>& colors,
                                      const Mat4& projection) {
    static const PropertyId depthToDistanceId = "_DepthToDistance";
    static const PropertyId focusId = "_Focus";

    // The width follows the scene's shape: 1920 by 1080 and 3840 by 2160 both give 480 by 270. The
    // minimum of 1 matters for a very narrow scene, where the integer division would give 0.
    const int width = std::max(scene->Width() * blurredHeight / scene->Height(), 1);
    const Ref<Texture> small = RenderTexture::Temporary({width, blurredHeight, scene->Format()});
    // The blur reads one small buffer while drawing into the other, since a texture can't safely
    // be both at once.
    const Ref<Texture> blurred = RenderTexture::Temporary(small->Description());
    device.SetTarget(small);
    runner.Stretch(colors);
    device.SetTarget(blurred);
    device.DrawFullScreen(small, *material, BlurPass);

    material->SetVector(depthToDistanceId, DepthToDistance(projection));
    material->SetVector(focusId,
                        {depthOfField.focusDistance, 1 / depthOfField.focusRange, depthOfField.strength, 0});
    material->SetTexture(blurredSceneId, blurred);
    // Depth is copied at the scene's full size, even when the scene has a single sample.
    material->SetTexture(sceneDepthId, Resolved(scene, TextureFormat::Depth));
}

} // namespace Engine
