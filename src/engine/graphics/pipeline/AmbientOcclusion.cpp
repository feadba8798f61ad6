/*
 * Darkens a camera's target where its depth buffer shows creases, in two draws: one shades a
 * half-size texture from a copy of the depth, the other multiplies that texture into the target. A
 * game-wide switch, the quality level and the feature's own state together decide whether a camera
 * gets it. The pass works on the device's current view, so the target must be set and its opaque
 * depth drawn before Apply is called.
 */
#include "engine/graphics/pipeline/AmbientOcclusion.h"

#include "engine/base/Global.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {
namespace {

/// The passes of "Hidden/AmbientOcclusion".
enum OcclusionPass { ShadePass, MultiplyPass };

struct OcclusionSwitch {
    bool isOn = true;
};

} // namespace

bool SSAOEnabled::IsOn() {
    return Global<OcclusionSwitch>().isOn;
}

void SSAOEnabled::Set(bool isOn) {
    Global<OcclusionSwitch>().isOn = isOn;
}

void AmbientOcclusionFeature::Describe(TypeBuilder<AmbientOcclusionFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("radius", &AmbientOcclusionFeature::radius).Range(0.01f, 10.0f);
    type.Field("intensity", &AmbientOcclusionFeature::intensity).Range(0.0f, 4.0f);
    // Starts at 1, since a reference of 0 is greater than no stencil value and the multiply would
    // reach no pixel.
    type.Field("stencilReference", &AmbientOcclusionFeature::stencilReference).Range(1, 255);
}

bool AmbientOcclusionFeature::IsDrawn() const {
    return IsActive() && SSAOEnabled::IsOn() && Quality::Current().hasAmbientOcclusion;
}

void AmbientOcclusion::Apply(const AmbientOcclusionFeature& feature, const Mat4& projection) {
    static const PropertyId depthToDistanceId = "_DepthToDistance";
    static const PropertyId viewScaleId = "_ViewScale";
    static const PropertyId shapeId = "_Shape";
    static const PropertyId occlusionId = "_Occlusion";

    // A perspective projection has 0 in this corner and an orthographic one has 1.
    const bool isPerspective = projection[3][3] == 0.0f;
    const Ref<Texture> scene = device.CurrentView().target;
    if (!isPerspective || !scene || scene->Description().depthBits == 0)
        return;

    if (!material)
        material = Material::Create("Hidden/AmbientOcclusion");

    const Gl::ViewScope scope(device);
    // The multiply draws into the scene while its depth is still attached, so the shading samples
    // a copy.
    const Ref<Texture> depth =
        RenderTexture::Temporary({scene->Width(), scene->Height(), TextureFormat::Depth});
    device.CopyDepth(*scene, *depth, PixelRect::Covering(*scene));

    // The distance ahead, and the first two columns of the projection, turn a point of the screen back into a
    // point of view space.
    material->SetVector(depthToDistanceId, DepthToDistance(projection));
    // With projection[1][1] at 2 the scale is 0.5: a point at the top edge, 10 units ahead, lies 5
    // units up.
    material->SetVector(viewScaleId, {1 / projection[0][0], 1 / projection[1][1], 0, 0});
    material->SetVector(shapeId, {feature.radius, feature.intensity, 0, 0});

    // At least one pixel each way, as a target one pixel wide would halve to 0.
    const Vec2i halfSize = glm::max(scene->Size() / 2, 1);
    const Ref<Texture> occlusion = RenderTexture::Temporary({halfSize.x, halfSize.y, TextureFormat::R8});
    device.SetTarget(occlusion);
    device.DrawFullScreen(depth, *material, ShadePass);

    // Multiplied into the colours, past the pixels that an earlier feature has exempted.
    device.SetTarget(scene);
    material->SetTexture(occlusionId, occlusion);
    // A copy, so the changes below leave the shader's own pass as it is.
    RenderState state = material->GetShader()->Source().passes[MultiplyPass].state;
    state.depthTest = CompareFunction::Always;
    state.writesDepth = false;
    state.stencil = {CompareFunction::Greater, feature.stencilReference, false};
    device.SetMatrices(Mat4(1), Mat4(1));
    device.Draw({.mesh = *Mesh::FullScreen(), .material = *material, .pass = MultiplyPass, .state = &state});
    // The material outlives this call and would otherwise go on referring to the temporary
    // texture.
    material->SetTexture(occlusionId, nullptr);
}

} // namespace Engine
