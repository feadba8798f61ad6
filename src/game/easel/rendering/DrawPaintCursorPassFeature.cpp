/*
 * Turns the cursor described by CursorPassState into quads drawn over the frame. Record first
 * measures the quad in pixels, because that size decides whether the crosshair is drawn and how
 * far it is scaled. PropertiesFor gathers the textures and numbers that the draws of one call
 * share.
 */
#include "game/easel/rendering/DrawPaintCursorPassFeature.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/TextureArray.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Easel {

using InputManagement::CursorPassState;
using InputManagement::CursorRenderMode;

namespace {

// Used as the shader's pass numbers, 0 to 2, so the order must match that of its passes.
enum Pass { invertPass, crossHairPass, transparentPass };

// Measures a diagonal laid along the camera's right and up axes. Only the quad's centre and the
// lengths of its first two columns count, so its tilt does not change the result.
Vec2 SizeInPixels(const Mat4& quad, const Camera& camera) {
    const Vec3 centre = quad[3];
    const Vec3 toCorner = 0.5f * (camera.GetTransform().Right() * glm::length(quad[0]) +
                                  camera.GetTransform().Up() * glm::length(quad[1]));
    return camera.WorldToScreenPoint(centre + toCorner) - camera.WorldToScreenPoint(centre - toCorner);
}

} // namespace

void DrawPaintCursorPassFeature::Describe(TypeBuilder<DrawPaintCursorPassFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("shader", &DrawPaintCursorPassFeature::shader).Required();
    type.Field("crossHair", &DrawPaintCursorPassFeature::crossHair).Required();
    type.Field("thickness", &DrawPaintCursorPassFeature::thickness);
    type.Field("cutoff", &DrawPaintCursorPassFeature::cutoff);
    type.Field("meshScaleThreshold", &DrawPaintCursorPassFeature::meshScaleThreshold);
    type.Field("crossHairScale", &DrawPaintCursorPassFeature::crossHairScale);
}

void DrawPaintCursorPassFeature::Record(CommandBuffer& commands, const RenderContext& context) const {
    const CursorPassState& cursor = CursorPassState::Get();
    if (!cursor.shouldRender)
        return;

    const Vec2 size = SizeInPixels(cursor.meshTransform, context.camera);
    // Written as a negation so that NaN is turned away too. It also keeps the division by size
    // below from dividing by zero.
    if (!(size.x > 0.0f && size.y > 0.0f))
        return;

    const Ref<Texture> texture = cursor.cursorTexture.lock();
    const PropertyBlock properties = PropertiesFor(texture);
    const auto draw = [&](const Mat4& quad, Pass pass) {
        commands.DrawMesh(Mesh::Quad(), quad, material, 0, pass, &properties);
    };
    // An expired texture locks to null, for which the cast gives null as well, so TIPS is then
    // off.
    commands.SetKeyword(material, "TIPS", dynamic_cast<const TextureArray*>(texture.get()) != nullptr);

    const bool isTiny = size.y <= meshScaleThreshold;
    if (cursor.mode == CursorRenderMode::ColorInvert) {
        draw(cursor.meshTransform, invertPass);
        // Dividing by the size on each axis gives the crosshair one fixed size. With a threshold
        // of 10, a crossHairScale of 6 and a quad 5 pixels high, the factor is 12 and the
        // crosshair 60 pixels high.
        if (isTiny)
            draw(glm::scale(cursor.meshTransform, Vec3(meshScaleThreshold * crossHairScale / size, 1.0f)),
                 crossHairPass);
    } else if (!isTiny) {
        draw(cursor.meshTransform, transparentPass);
    }
}

PropertyBlock DrawPaintCursorPassFeature::PropertiesFor(const Ref<Texture>& texture) const {
    PropertyBlock properties;
    properties.SetTexture("_MainTex", texture);
    properties.SetTexture("_CrossHairTex", crossHair);
    properties.SetFloat("_Thickness", thickness);
    properties.SetFloat("_Cutoff", cutoff);
    return properties;
}

} // namespace Marovane::Easel
