/*
 * Supplies what Graphic3D leaves open: which renderer to add, the model's bounds, the fitted size
 * and extra shader values. Mesh and frame share the renderer and bounds code and differ in size
 * and extras. The sprite kind also compares its renderer's bounds and colour on each late update,
 * because other code can write to that renderer directly, and refits when they differ.
 */
#include "game/widgets/space/Graphics3D.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/assets/Assets.h"

namespace Marovane::UI {
namespace {

/// 0 for an axis on which the model is flat.
Vec2 Ratio(Vec2 size, Vec2 modelSize) {
    return {modelSize.x > 0.0f ? size.x / modelSize.x : 0.0f,
            modelSize.y > 0.0f ? size.y / modelSize.y : 0.0f};
}

} // namespace

Renderer& MeshGraphic3D::AddRenderer() {
    auto& renderer = Owner().AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Assets::Load<Material>("ui/Fitted/Mesh"));
    return renderer;
}

// Does not add a renderer; an object without a mesh counts as having nothing to draw.
std::optional<Bounds> MeshGraphic3D::ModelBounds() const {
    const auto* renderer = Owner().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh())
        return std::nullopt;
    return renderer->SharedMesh()->LocalBounds();
}

Vec3 GraphicMesh::FittedSize(Vec3 modelSize, Vec2 room) const {
    const Vec2 size = FitSize(modelSize, room, scaleMode);
    // A model of 2 by 1 by 1 stretched to 100 by 100 has ratios 50 and 100, so depths 50 and 100.
    // Shrink takes 50, Expand 100, and Stretch blends by height over width, 0.5, to 75.
    const Vec2 depths =
        Ratio(size, modelSize) * modelSize.z; // As the width, and as the height, would have it.
    // Cross-multiplied, so a flat axis causes no division by zero.
    const bool isWiderThanRoom = modelSize.x * room.y > modelSize.y * room.x;

    switch (depthScaleMode) {
    case ScaleMode::Shrink:
        return {size, isWiderThanRoom ? depths.x : depths.y};
    case ScaleMode::Expand:
        return {size, isWiderThanRoom ? depths.y : depths.x};
    default:
        return {size, Lerp(depths.x, depths.y, modelSize.x > 0.0f ? modelSize.y / modelSize.x : 1.0f)};
    }
}

void GraphicMesh::Describe(TypeBuilder<GraphicMesh>& type) {
    type.Base<Graphic>();
    type.Field("scaleMode", &GraphicMesh::scaleMode);
    type.Field("depthScaleMode", &GraphicMesh::depthScaleMode);
}

void GraphicFrame::SetColor(Color value) {
    // Flag and colour must be set before ForceUpdateBounds, which writes the colour only when the
    // flag is set.
    isColorOverriden = true;
    Graphic::SetColor(value);
    ForceUpdateBounds();
}

void GraphicFrame::ApplyAdditionalProperties(PropertyBlock& properties, const Bounds& model) const {
    // Margin 100 on a model 2 by 4 gives (200 / 2, 200 / 4) = (100, 50).
    properties.SetVector("_Padding", Vec4(Ratio(Vec2(2.0f * margin), model.Size()), 0.0f, 0.0f));
    properties.SetVector("_Bounds", Vec4(model.extents, 0.0f));
    if (isColorOverriden)
        properties.SetColor("_BaseColor", GetColor());
}

void GraphicFrame::Describe(TypeBuilder<GraphicFrame>& type) {
    type.Base<Graphic>();
    type.Field("margin", &GraphicFrame::margin);
    type.Field("frameDepth", &GraphicFrame::frameDepth);
}

Ref<Sprite> GraphicSprite::GetSprite() const {
    const auto* renderer = Owner().GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

void GraphicSprite::SetSprite(Ref<Sprite> sprite) {
    // Throws std::bad_cast if the object already has another kind of renderer.
    dynamic_cast<SpriteRenderer&>(GetRenderer()).sprite = std::move(sprite);
    ForceUpdateBounds();
}

Renderer& GraphicSprite::AddRenderer() {
    auto& renderer = Owner().AddComponent<SpriteRenderer>();
    renderer.SetSharedMaterial(Assets::Load<Material>("ui/Fitted/Sprite"));
    return renderer;
}

std::optional<Bounds> GraphicSprite::ModelBounds() const {
    const Ref<Sprite> sprite = GetSprite();
    return sprite ? std::optional(sprite->LocalBounds()) : std::nullopt;
}

Vec3 GraphicSprite::FittedSize(Vec3 modelSize, Vec2 room) const {
    return {FitSize(modelSize, room, scaleMode), modelSize.z};
}

void GraphicSprite::ApplyAdditionalProperties(PropertyBlock& properties, const Bounds&) const {
    properties.SetColor("_SColor", Owner().RequireComponent<SpriteRenderer>().color);
}

void GraphicSprite::OnLateUpdate() {
    const Color tint = dynamic_cast<SpriteRenderer&>(GetRenderer()).color;
    // A new sprite with the same bounds and tint needs no refit, as the fit depends on nothing
    // else of it.
    if (lastSpriteBounds == ModelBounds() && lastColor == tint)
        return;

    lastSpriteBounds = ModelBounds();
    lastColor = tint;
    ForceUpdateBounds();
}

void GraphicSprite::Describe(TypeBuilder<GraphicSprite>& type) {
    type.Base<Graphic>();
    type.Field("scaleMode", &GraphicSprite::scaleMode);
}

} // namespace Marovane::UI
