/*
 * Makes meshes match interface rectangles. The RectMesh classes write new vertices into one mesh
 * of their own on enabling and on resizing, with BuildMesh supplying the shape.
 * MeshToRectTransformAligner leaves the vertices alone and sets its object's transform, listening
 * to the parent rectangle's resizes while enabled. UniformScaledSprite scales a sprite to the
 * parent's mesh.
 */
#include "game/widgets/space/FittedMeshes.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/space/Graphic3D.h"

namespace Marovane::UI {
namespace {

/// 1 on an axis on which there is nothing to measure.
Vec3 Divisor(Vec3 size) {
    // (4, 0, 2) gives (4, 1, 2), so a flat axis causes no division by zero.
    return glm::mix(Vec3(1.0f), size, glm::greaterThan(size, Vec3(0.0f)));
}

const Mesh* MeshOf(const GameObject* object) {
    const auto* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->SharedMesh().get() : nullptr;
}

} // namespace

// Adds the renderer on first use, so OnCreate can set a material before a mesh exists.
MeshRenderer& RectMesh::GetRenderer() const {
    auto* renderer = Owner().GetComponent<MeshRenderer>();
    return renderer ? *renderer : Owner().AddComponent<MeshRenderer>();
}

void RectMesh::OnEnable() {
    Graphic::OnEnable();
    OnResized();
    GetRenderer().sortingHost = Canvas::Of(Owner());
}

void RectMesh::OnResized() {
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    mesh->Edit() = BuildMesh(GetRect().Size());
    GetRenderer().SetSharedMesh(mesh);
}

void UI3DFrame::OnCreate() {
    GetRenderer().SetSharedMaterial(SharedMaterial());
}

MeshData UI3DFrame::BuildMesh(Vec2 size) const {
    // From the rectangle's top left corner, which is the origin when the pivot is there. Texture coordinates
    // too, so that its material may shade it: 0 to 1 across the rectangle, upwards.
    const Rect rect = GetRect().LocalRect();
    const Vec3 corner(rect.Min().x, rect.Max().y, 0.0f);
    // Corners run top left, bottom left, top right, bottom right, and both triangles wind
    // clockwise with x to the right and y up.
    MeshData data{.positions = {{0, 0, 0}, {0, -size.y, 0}, {size.x, 0, 0}, {size.x, -size.y, 0}},
                  .uvs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}},
                  .indices = {0, 2, 1, 1, 2, 3}};
    for (Vec3& position : data.positions)
        position += corner;
    return data;
}

MeshData RectTransformFrame3D::BuildMesh(Vec2 size) const {
    const Vec3 halfTurn(-1.0f, 1.0f, -1.0f);
    MeshData data = sourceMesh ? sourceMesh->Data() : MeshData();

    for (Vec3& normal : data.normals)
        normal *= halfTurn;
    // After the half turn about y, each vertex keeps its offset from the nearest corner of the
    // unit square, scaled by uiScale alone. At width 400 and uiScale 100, an x of 0.6 goes to 200
    // + 10 = 210 and 0.4 to 190, so the side stays 20 thick at other widths too.
    for (Vec3& position : data.positions) {
        position *= halfTurn;
        const Vec3 corner(Sign(position.x) * 0.5f, Sign(position.y) * 0.5f, 0.0f);
        position = corner * Vec3(size, 0.0f) + (position - corner) * uiScale;
    }
    return data;
}

void RectTransformFrame3D::Describe(TypeBuilder<RectTransformFrame3D>& type) {
    type.Base<Graphic>();
    type.Field("sourceMesh", &RectTransformFrame3D::sourceMesh);
    type.Field("uiScale", &RectTransformFrame3D::uiScale);
}

void MeshToRectTransformAligner::OnParentChanged() {
    if (IsActiveAndEnabled())
        OnEnable();
}

void MeshToRectTransformAligner::OnLateUpdate() {
    // It is drawn apart from the canvas of its rectangle, and so fades with it by hand.
    if (auto* renderer = Owner().GetComponent<MeshRenderer>(); renderer && parentRect)
        fade.Follow(*renderer, *parentRect);
}

void MeshToRectTransformAligner::Follow(RectTransform* rect) {
    // Leaves the former rectangle first, so following the same one again does not subscribe twice.
    if (const auto former = std::exchange(parentRect, rect))
        former->onResized.RemoveAllOf(*this);
    if (rect)
        rect->onResized.Add(this, &MeshToRectTransformAligner::Align);
    Align();
}

void MeshToRectTransformAligner::Align() {
    if (!parentRect)
        return;

    const Mesh* mesh = MeshOf(&Owner());
    const Vec3 size = mesh ? mesh->LocalBounds().Size() : Vec3(1.0f);
    if (RectTransform* ownRect = RectTransform::Of(&Owner()))
        ownRect->SetSize(size);

    // Both tables are in the order of the component's own enums; Scaling and ScaleMode order their
    // values differently.
    constexpr std::array angles{0.0f, -90.0f, 90.0f, 180.0f};
    constexpr std::array modes{ScaleMode::Stretch, ScaleMode::Expand, ScaleMode::Shrink};
    Vec2 room = parentRect->Size();
    // After a quarter turn the mesh's x lies along the rectangle's height.
    if (angleMode == AngleMode::Neg90 || angleMode == AngleMode::Pos90)
        std::swap(room.x, room.y);

    // Padding is the total for both sides. A 2 by 1 mesh in a 200 by 100 room with padding (10,
    // 10) gets (190 / 2, 90 / 1) = (95, 90), and the depth scale is their mean, 92.5.
    const Vec2 scale =
        (FitSize(size, room, modes.at(static_cast<int>(scaleMode))) - padding) / Vec2(Divisor(size));
    GetTransform().SetLocalPlacement({{0.0f, 0.0f, size.z * sink * 100.0f},
                                      AngleAxis(angles.at(static_cast<int>(angleMode)), Axis::forward),
                                      {scale, (scale.x + scale.y) * 0.5f}});
}

void MeshToRectTransformAligner::Describe(TypeBuilder<MeshToRectTransformAligner>& type) {
    type.Field("padding", &MeshToRectTransformAligner::padding);
    type.Field("sink", &MeshToRectTransformAligner::sink);
    type.Field("scaleMode", &MeshToRectTransformAligner::scaleMode);
    type.Field("angleMode", &MeshToRectTransformAligner::angleMode);
}

void UniformScaledSprite::SetSprite(Ref<Sprite> sprite) {
    Owner().RequireComponent<SpriteRenderer>().sprite = sprite;

    // A null sprite, or a parent with no mesh, leaves the scale as it was. Axes scale separately:
    // at scaleOffset 1, a 4 by 2 mesh and a 2 by 2 sprite give (2, 1).
    const Mesh* mesh = MeshOf(Owner().Parent());
    if (sprite && mesh) {
        const Vec3 wanted = mesh->LocalBounds().Size() * Vec3(scaleOffset, scaleOffset, 1.0f);
        GetTransform().SetLocalScale(Divisor(wanted) / Divisor(sprite->LocalBounds().Size()));
    }
}

void UniformScaledSprite::OnEnable() {
    auto& renderer = Owner().RequireComponent<SpriteRenderer>();
    renderer.SetEnabled(true);
    // Set again to fit the parent's mesh as it is now.
    SetSprite(renderer.sprite);
}

void UniformScaledSprite::OnDisable() {
    if (auto* renderer = Owner().GetComponent<SpriteRenderer>())
        renderer->SetEnabled(false);
}

void UniformScaledSprite::Describe(TypeBuilder<UniformScaledSprite>& type) {
    type.Field("scaleOffset", &UniformScaledSprite::scaleOffset);
    type.Method("SetSprite", &UniformScaledSprite::SetSprite);
}

} // namespace Marovane::UI
