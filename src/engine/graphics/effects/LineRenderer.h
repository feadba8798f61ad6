#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// A ribbon through points, turned to face the camera. The default material is unlit and transparent.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool usesWorldSpace = true;
    float width = 0.02f;
    Color color = Color::white;

    LineRenderer() { castsShadows = false; }

    static void Describe(TypeBuilder<LineRenderer>& type);

    const Mesh* MeshFor(const Camera& camera) override;
    Mat4 ModelMatrix() const override;

protected:
    Bounds MeshBounds() const override;
    void OnCreate() override;

private:
    Mesh ribbon;
};

} // namespace Engine
