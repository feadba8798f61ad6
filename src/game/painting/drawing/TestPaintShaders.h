#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/TextureArray.h"
#include "engine/physics/Collider.h"

namespace Marovane::Painting {

/// For trying a paint shader in a scene of its own, apart from streams and brushes: stamps its object's mesh
/// under the debug pointer. Targets without that pointer only prepare the textures.
class TestPaintShaders final : public Component {
public:
    Ref<Shader> shader;
    float brushSize = 0.03f; ///< In the object's own units.
    Color color = Color::red;
    float stampDist = 10.0f; ///< Between stamps, in screen pixels.
    Ref<TextureArray> patternTexture;

    static void Describe(TypeBuilder<TestPaintShaders>& type);

    /// Stamps from the last place towards a point of the screen.
    void PaintTowards(Vec2 pointer);

private:
    void OnStart() override;
    void OnUpdate() override;
    void AddStampAt(Vec2 screenPoint, std::vector<Vec4>& matrixColumns) const;

    std::shared_ptr<Material> material;
    CommandBuffer commands{"TestPaint"};
    Handle<Collider> collider;
    Vec2 lastMousePos{0.0f};
};

} // namespace Marovane::Painting
