#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// Draws a sprite flat in its transform's x and y. The material gets it as `_BaseMap`; the default one is
/// unlit and transparent.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white;

    SpriteRenderer() { castsShadows = false; }

    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const Mesh* MeshFor(const Camera& camera) override;

protected:
    Bounds MeshBounds() const override;
    void OnCreate() override;

private:
    Mesh quad;
    Color quadColor;
};

} // namespace Engine
