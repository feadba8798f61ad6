#pragma once

#include "engine/graphics/Bitmap.h"
#include "game/painting/materials/PaintMaterialConfig.h"
#include "game/painting/replay/CanvasPainter.h"

namespace Marovane::Painting {

/// The brushes of data/, and one of them by the name of its file.
BrushList AllBrushes();
BrushId BrushNamed(std::string_view name);

/// A canvas of data/, by the name of its file.
struct CanvasKind {
    explicit CanvasKind(std::string_view name);

    Ref<Mesh> mesh;
    Ref<PaintMaterialConfig> config;
};

/// Draws until the painter is done, without the frames in between.
void RunToEnd(IPaintingLoader& painter, int stampsABatch = 128);

/// A new material with the stream painted on it.
PaintMaterialPtr Repaint(const CanvasKind& canvas, PaintStreamBytes stream, int stampsABatch = 128);

/// The two output maps of a material.
struct Picture {
    explicit Picture(const IPaintMaterial& material);

    /// At a point in the units of a canvas whose longer side is 1.
    Color32 ColorAt(Vec2 point) const;
    int PaintedTexels() const;

    /// The largest, over every channel of both maps; 256 for pictures of different sizes.
    int DifferenceFrom(const Picture& other) const;

    Bitmap rgba;
    Bitmap fw;
};

} // namespace Marovane::Painting
