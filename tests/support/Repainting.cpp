/*
 * Replays recorded paint streams onto new canvases and reads the result back for comparison. A
 * CanvasKind supplies mesh and material, Repaint runs a painter over them to the end, and a
 * Picture copies the output maps into bitmaps.
 */
#include "support/Repainting.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/assets/Assets.h"
#include "support/GraphicsTest.h"

namespace Marovane::Painting {

BrushList AllBrushes() {
    return Assets::Load<BrushConfigCollection>("painting/AllBrushes")->Brushes();
}

BrushId BrushNamed(std::string_view name) {
    return Assets::Load<BrushConfig>(fmt::format("painting/brushes/{}", name))->Id();
}

// "Round" has a mesh of its own but shares the material of "Square".
CanvasKind::CanvasKind(std::string_view name)
    : mesh(Assets::Load<Mesh>(fmt::format("painting/canvases/{}/Mesh", name))),
      config(Assets::Load<PaintMaterialConfig>(
          fmt::format("painting/canvases/{}/Material", name == "Round" ? "Square" : name))) {}

void RunToEnd(IPaintingLoader& painter, int stampsABatch) {
    while (!painter.IsDone()) {
        painter.DrawBatch(stampsABatch);
        // Raised by hand after each batch, as no frame is drawn here that would do it.
        Graphics::OnBeginRendering().Raise();
    }
}

PaintMaterialPtr Repaint(const CanvasKind& canvas, PaintStreamBytes stream, int stampsABatch) {
    const PaintMaterialPtr material = canvas.config->CreatePaintMaterial();
    CanvasPainter painter(AllBrushes());
    painter.SetTarget(material, canvas.mesh, std::move(stream), 0);
    RunToEnd(painter, stampsABatch);
    return material;
}

Picture::Picture(const IPaintMaterial& material)
    : rgba(Graphics::ReadPixels(material.GetRead(TextureIdConsts::TextureIdPaintOutputRGBA))),
      fw(Graphics::ReadPixels(material.GetRead(TextureIdConsts::TextureIdPaintOutputFW))) {}

Color32 Picture::ColorAt(Vec2 point) const {
    const Vec2 size(rgba.Size());
    // The origin is the middle of the map, and both axes scale by the longer side. On a 200 by 100
    // map, (0.25, -0.1) gives texel (150, 30). An x of 0.5 gives 200, one past the last column, so
    // points must stay inside the edge.
    const Vec2i texel(size * 0.5f + point * std::max(size.x, size.y));
    return rgba.At(texel.x, texel.y);
}

int Picture::PaintedTexels() const {
    return static_cast<int>(std::ranges::count_if(rgba.Pixels(), [](Color32 texel) { return texel.a > 0; }));
}

int Picture::DifferenceFrom(const Picture& other) const {
    return std::max(LargestDifference(rgba, other.rgba), LargestDifference(fw, other.fw));
}

} // namespace Marovane::Painting
