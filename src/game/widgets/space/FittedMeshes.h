#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/drawing/Graphic.h"
#include "game/widgets/space/Graphic3D.h"

// Meshes that follow a rectangle by their vertices or their transform, and so need no shader of their own.

namespace Marovane::UI {

/// Draws a mesh that it builds anew whenever its rectangle changes size.
class RectMesh : public Graphic {
protected:
    virtual MeshData BuildMesh(Vec2 size) const = 0;
    MeshRenderer& GetRenderer() const;

    void OnEnable() override;
    void OnResized() override;
    void OnLateUpdate() override { fade.Follow(GetRenderer(), GetRect()); }

private:
    std::shared_ptr<Mesh> mesh;
    ScreenFade fade;
};

/// A flat backing of its rectangle, built from the top left corner. Give its object the depth at which it lies
/// between its card and the 3D object before it.
class UI3DFrame final : public RectMesh {
    void OnCreate() override;
    MeshData BuildMesh(Vec2 size) const override;
};

/// A frame drawn round the unit square, whose halves move out to the rectangle's edges.
class RectTransformFrame3D final : public RectMesh {
public:
    static void Describe(TypeBuilder<RectTransformFrame3D>& type);

private:
    MeshData BuildMesh(Vec2 size) const override;

    Ref<Mesh> sourceMesh;
    float uiScale = 100.0f;
};

/// Scales its object's mesh to the parent's rectangle.
class MeshToRectTransformAligner final : public Component {
public:
    enum class Scaling { Default, ExpandToFit, ShrinkToFit };
    enum class AngleMode { Default, Neg90, Pos90, Pos180 };

    /// Call it after a change of mesh.
    void Align();

    static void Describe(TypeBuilder<MeshToRectTransformAligner>& type);

private:
    void OnEnable() override { Follow(RectTransform::Of(Owner().Parent())); }
    void OnDisable() override { Follow(nullptr); }
    void OnParentChanged() override;
    void OnLateUpdate() override;
    void Follow(RectTransform* rect);

    Vec2 padding{0.0f};
    float sink = 0.0f;
    Scaling scaleMode = Scaling::Default;
    AngleMode angleMode = AngleMode::Default;

    Handle<RectTransform> parentRect;
    ScreenFade fade;
};

/// Stretches its object's sprite over the parent's mesh.
class UniformScaledSprite final : public Component {
public:
    void SetSprite(Ref<Sprite> sprite);

    static void Describe(TypeBuilder<UniformScaledSprite>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    float scaleOffset = 1.0f;
};

} // namespace Marovane::UI
