// Draws docs/images/brushes.png: every brush through the real stream, as the canvas shows it.

#include "app/Game.h"
#include "engine/base/FileSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/DeclareAliases.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

#include <cstdio>

using namespace Marovane;
using namespace Marovane::Painting;

namespace {

// A canvas is one unit high, so each row has a quarter of a unit, and strokes that reach 0.07 from
// its middle stay clear of the next.
constexpr int RowsACanvas = 4;
constexpr int PixelsAUnit = 1024;

const Color Vermilion = *Color::FromHex("#D9482B");
const Color Ultramarine = *Color::FromHex("#2B55B5");
const Color Yellow = *Color::FromHex("#F2C230");
const Color Viridian = *Color::FromHex("#1F8A62");

/// From left to right: thin to thick, crossing colours, thinned paint, and a fast zigzag.
void PaintRow(Sketch& sketch, const BrushConfig& brush, float height) {
    // The sizes follow the brush's own limits: 0 is raised to its smallest, and 0.06 is kept only
    // if the brush allows it.
    const float thinnest = brush.ClampSize(0.0f);
    const float thickest = brush.ClampSize(0.06f);
    const float middling = Lerp(thinnest, thickest, 0.4f);

    // The path resizes the brush before it returns each point, so one stroke thickens as x runs
    // from -0.46 to -0.16.
    sketch.Use(brush.Id(), Vermilion, thinnest).Curve(90, [&](float share) {
        sketch.Resize(Lerp(thinnest, thickest, share));
        return Vec2(-0.46f + 0.3f * share, height + 0.05f * std::sin(share * 7.0f));
    });

    // The two diagonals cross at x = 0.025, with the blue laid over the yellow.
    sketch.Use(brush.Id(), Yellow, middling).Line({-0.05f, height - 0.06f}, {0.1f, height + 0.06f});
    sketch.Use(brush.Id(), Ultramarine, middling).Line({-0.05f, height + 0.06f}, {0.1f, height - 0.06f});

    sketch.Use(brush.Id(), Viridian.WithAlpha(0.15f), middling);
    sketch.Line({0.2f, height - 0.07f}, {0.21f, height + 0.07f});

    sketch.Use(brush.Id(), Viridian, Lerp(thinnest, thickest, 0.1f));
    // One input a frame makes this fast: each jumps 0.05 across and 0.14 up or down. The stroke
    // stays open until Lift, as DragTo goes on with one already begun.
    for (int corner = 0; corner < 4; ++corner)
        sketch.DragTo({0.3f + 0.05f * corner, height + (corner % 2 == 0 ? -0.07f : 0.07f)});
    sketch.Lift();
}

void Hang(BrushList brushes, float x) {
    Sketch sketch;
    // Rows run downwards, with four middles at 0.375, 0.125, -0.125 and -0.375. They share one
    // sketch, and so one stream for the canvas.
    for (std::size_t row = 0; row < brushes.size(); ++row)
        PaintRow(sketch, *brushes[row], 0.5f - (row + 0.5f) / RowsACanvas);

    const CanvasKind canvas("Square");
    auto& renderer = GameObject::Create("Canvas").AddComponent<MeshRenderer>();
    renderer.GetTransform().SetPosition({x, 0.0f, 2.0f});
    renderer.SetSharedMesh(canvas.mesh);
    renderer.SetSharedMaterial(Repaint(canvas, sketch.Stream())->MaterialInstance());
    renderer.Properties().SetFloat("_TrueColor", 1.0f);
}

Bitmap DrawSheet() {
    const BrushList brushes = AllBrushes();
    // Rounds up, so that 9 brushes get 3 canvases, the last with a single row.
    const int canvasCount = (static_cast<int>(brushes.size()) + RowsACanvas - 1) / RowsACanvas;
    for (int i = 0; i < canvasCount; ++i) {
        const BrushList rest = brushes.subspan(i * RowsACanvas);
        // The minimum keeps the last canvas within the brushes that are left. The positions centre
        // the group on x = 0: three canvases hang at -1, 0 and 1.
        Hang(rest.first(std::min<std::size_t>(rest.size(), RowsACanvas)), i - 0.5f * (canvasCount - 1));
    }

    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.isOrthographic = true;
    // This is half the height of the view, which therefore shows one unit. The target is as many
    // times wider than high as there are canvases, so they fill it edge to edge.
    camera.orthographicSize = 0.5f;
    camera.usesPostProcessing = false;
    camera.SetTargetTexture(std::make_shared<RenderTexture>(
        TextureDescription{PixelsAUnit * canvasCount, PixelsAUnit, TextureFormat::SrgbRgba8, 24}));
    camera.Render();
    return Graphics::ReadPixels(camera.TargetTexture());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: marovane-brush-sheet PICTURE.png\n", stderr);
        return 2;
    }

    // The game has to exist before DrawSheet runs, and it lives until main returns.
    const Game game({.window = Window::Kind::Offscreen});
    DeclareAliases();
    // DrawSheet runs inside this condition; an error code that is set means the write failed,
    // which exits with 1, while wrong usage exits with 2.
    if (const std::error_code error = DiskFiles().WriteAll(argv[1], DrawSheet().EncodePng())) {
        std::fprintf(stderr, "Could not write %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    return 0;
}
