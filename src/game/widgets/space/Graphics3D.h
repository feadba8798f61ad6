#pragma once

#include "engine/graphics/Sprite.h"
#include "game/widgets/space/Graphic3D.h"

// The three kinds of Graphic3D.

namespace Marovane::UI {

class MeshGraphic3D : public Graphic3D {
protected:
    Renderer& AddRenderer() final;
    std::optional<Bounds> ModelBounds() const final;
};

class GraphicMesh final : public MeshGraphic3D {
public:
    static void Describe(TypeBuilder<GraphicMesh>& type);

private:
    Vec3 FittedSize(Vec3 modelSize, Vec2 room) const override;

    ScaleMode scaleMode = ScaleMode::Stretch;
    ScaleMode depthScaleMode = ScaleMode::Stretch;
};

/// A picture frame that fills its rectangle and keeps the thickness of its sides.
class GraphicFrame final : public MeshGraphic3D {
public:
    /// Until this is called the material's own colour shows.
    void SetColor(Color value) override;

    static void Describe(TypeBuilder<GraphicFrame>& type);

private:
    Vec3 FittedSize(Vec3, Vec2 room) const override { return {room, 2.0f * margin * frameDepth}; }
    void ApplyAdditionalProperties(PropertyBlock& properties, const Bounds& model) const override;

    float margin = 100.0f;
    float frameDepth = 1.0f;

    bool isColorOverriden = false;
};

class GraphicSprite final : public Graphic3D {
public:
    Ref<Sprite> GetSprite() const;
    void SetSprite(Ref<Sprite> sprite);

    static void Describe(TypeBuilder<GraphicSprite>& type);

private:
    Renderer& AddRenderer() override;
    std::optional<Bounds> ModelBounds() const override;
    Vec3 FittedSize(Vec3 modelSize, Vec2 room) const override;
    void ApplyAdditionalProperties(PropertyBlock& properties, const Bounds& model) const override;

    /// Follows what others do to the sprite renderer.
    void OnLateUpdate() override;

    ScaleMode scaleMode = ScaleMode::Stretch;

    std::optional<Bounds> lastSpriteBounds;
    Color lastColor;
};

} // namespace Marovane::UI
