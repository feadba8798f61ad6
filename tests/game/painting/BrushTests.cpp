/*
 * Replays paint streams, mostly written with Sketch, onto canvases and compares the resulting
 * pictures texel by texel. Repaint or a CanvasPainter does the whole job where the result alone
 * matters; Draw runs the batches by hand where a test must step in between them or supply its own
 * canvas. Positions are measured from the canvas's middle, with 1024 texels to a unit, so a square
 * canvas ends at 0.5. Comparisons between two renderings allow a small difference per texel, and
 * several tests first check that enough was painted for the comparison to mean anything.
 */
#include "PaintingTest.h"
#include "engine/base/Crypto.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/TextAsset.h"
#include "game/painting/canvas/CanvasMesh.h"
#include "game/painting/canvas/MeshCanvas.h"
#include "game/painting/canvas/MonoMiniMeshCanvas.h"
#include "game/painting/drawing/SmudgeBrushInstance.h"
#include "game/painting/drawing/StrokeWorkspace.h"
#include "game/painting/stamping/PushableCanvasStamper.h"

namespace Marovane::Painting {
namespace {

using Brushes = PaintingTest;

/// Stamps a stream onto a canvas that is being edited.
void Draw(const ICanvas& canvas, PaintStreamBytes stream, const std::function<void()>& beforeBatch = [] {}) {
    PaintingReplay replay(AllBrushes(), std::move(stream), 0);
    MultiBrush brush(AllBrushes());
    // Starting drawn at 1 lets the first batch run. A batch that draws nothing does not end the
    // loop while input remains, since some input may yield no stamps.
    for (int drawn = 1; drawn > 0 || replay.inputQueue.HasCurrent();) {
        beforeBatch();
        CommandBuffer commands;
        drawn = brush.Draw(canvas, replay.stamper, commands, 128);
        // Each batch is executed before the next one is recorded, so beforeBatch and the next Draw
        // find the canvas as the last batch left it.
        Graphics::Execute(commands);
    }
}

TEST_F(Brushes, PaintLandsWhereItWasPutInTheColourThatWasPicked) {
    const Color picked = *Color::FromHex("#E2603F");
    const auto stream =
        Sketch().Use(BrushNamed("Round"), picked, 0.02f).Line({0.1f, 0.3f}, {0.3f, 0.3f}).Stream();

    for (const char* shape : {"Square", "Portrait", "Landscape", "Round"}) {
        SCOPED_TRACE(shape);
        const Picture picture(*Repaint(CanvasKind(shape), stream));

        const Color32 middle = picture.ColorAt({0.2f, 0.3f});
        EXPECT_NEAR(middle.r, 0xE2, 1);
        EXPECT_NEAR(middle.g, 0x60, 1);
        EXPECT_NEAR(middle.b, 0x3F, 1);
        // The brush reaches 0.02 from the line at y 0.3, so paint ends at 0.32 and 0.28. The two
        // points at 0.315 and 0.285 lie inside, those at 0.321 and 0.279 just outside. Along the
        // line the ends are 0.08 and 0.32, which 0.078 and 0.322 pass.
        EXPECT_GT(picture.ColorAt({0.2f, 0.315f}).a, 200);
        EXPECT_GT(picture.ColorAt({0.2f, 0.285f}).a, 200);
        for (const Vec2 beside :
             {Vec2(0.2f, 0.321f), Vec2(0.2f, 0.279f), Vec2(0.078f, 0.3f), Vec2(0.322f, 0.3f)})
            EXPECT_EQ(picture.ColorAt(beside), Color32());
    }
}

TEST_F(Brushes, SoftEdgesAndFaintPaintKeepTheirHue) {
    const Color picked = *Color::FromHex("#40A0F0FF");
    const auto faint =
        Sketch().Use(BrushNamed("Round"), picked.WithAlpha(0.03f), 0.06f).Line({-0.2f, 0}, {0.2f, 0});
    const Picture picture(*Repaint(CanvasKind("Square"), faint.Stream()));

    int checked = 0;
    for (float y = 0.0f; y < 0.06f; y += 0.001f) {
        const Color texel = Color::FromBytes(picture.ColorAt({0, y})).Linear();
        // Dividing by a tiny alpha or blue would magnify rounding errors, so the outermost texels
        // are skipped.
        if (texel.a < 0.05f)
            continue;
        ++checked;
        // Coverage scales green and blue alike, so their ratio must hold at any alpha. The next
        // check relies on colour being stored multiplied by alpha: dividing by alpha has to give
        // back the picked blue.
        EXPECT_NEAR(texel.g / texel.b, picked.Linear().g / picked.Linear().b, 0.02f);
        EXPECT_NEAR(texel.b / texel.a, picked.Linear().b, 0.06f) << "a dark or bright fringe";
    }
    // The loop takes about 60 samples. Without this check it would pass even if each of them were
    // skipped.
    EXPECT_GT(checked, 30);
}

TEST_F(Brushes, AWashIsEvenWithinAStrokeAndTintsWhatIsUnderIt) {
    Sketch sketch;
    sketch.Use(BrushNamed("Round"), Color::yellow, 0.05f).Line({0.2f, -0.2f}, {0.2f, 0.2f});
    sketch.Use(BrushNamed("Wash"), Color::cyan, 0.05f);
    // The sine runs through 60 radians, about nine and a half full swings, so the stroke crosses x
    // -0.1 some nineteen times. Its alpha must still be 0.8 of 255, which is 204.
    sketch.Curve(200, [](float share) { return Vec2(0.3f * std::sin(share * 60.0f), 0.0f); });
    const Picture picture(*Repaint(CanvasKind("Square"), sketch.Stream()));

    EXPECT_NEAR(picture.ColorAt({-0.1f, 0}).a, 0.8 * 255, 2) << "scrubbing must not pass the brush's opacity";
    // This is where cyan crosses the yellow line. Green stays full, red drops and blue stays low;
    // paint that simply covered at 0.8 would have raised blue far above 20.
    const Color32 mixed = picture.ColorAt({0.2f, 0});
    EXPECT_GT(mixed.g, 250);
    EXPECT_LT(mixed.r, 190);
    EXPECT_LT(mixed.b, 20);
}

TEST_F(Brushes, ThePictureDoesNotDependOnTheBatches) {
    const auto stream = Tangle().Stream();
    for (const char* shape : {"Landscape", "Round"}) {
        SCOPED_TRACE(shape);
        const Picture whole(*Repaint(CanvasKind(shape), stream, 100'000));
        // Two empty pictures would also agree, so the reference must hold plenty of paint before
        // the batch sizes are compared.
        ASSERT_GT(whole.PaintedTexels(), 100'000);
        for (const int batch : {3, 128})
            EXPECT_LE(Picture(*Repaint(CanvasKind(shape), stream, batch)).DifferenceFrom(whole), 1);
    }
}

TEST_F(Brushes, ConfiningThePassesToWhatChangedLosesNothing) {
    const CanvasShape shapes[] = {{}, {.outline = CanvasOutline::Oval}, {.bend = 120.0f}};
    const auto stream = Tangle().Stream();

    for (const CanvasShape& shape : shapes) {
        CanvasKind kind("Square");
        // Only the mesh is exchanged, so the maps and materials are the same for all three shapes.
        kind.mesh = std::make_shared<CanvasMesh>(shape);

        const PaintMaterialPtr unconfined = kind.config->CreatePaintMaterial();
        TempCanvas canvas;
        canvas.Retarget(unconfined, kind.mesh);
        // Marking everything before each batch makes the passes cover the whole map. The ordinary
        // run beside it covers only what the stamps changed, and the two must match.
        Draw(canvas, stream, [&] { unconfined->Workspace()->unfilled.AddEverything(); });
        EXPECT_LE(Picture(*Repaint(kind, stream)).DifferenceFrom(Picture(*unconfined)), 1);
    }
}

TEST_F(Brushes, PaintReachesJustPastARoundEdgeSoThatNoSeamShows) {
    // The stroke runs along the diagonal to about 724 texels from the middle, well past the round
    // edge at 512, so where the paint stops is decided by the canvas and not by the stroke.
    const auto stream =
        Sketch().Use(BrushNamed("Round"), Color::red, 0.07f).Line({0.2f, 0.2f}, {0.5f, 0.5f}).Stream();
    const Picture picture(*Repaint(CanvasKind("Round"), stream));

    const auto atRadius = [&](float texels) {
        // The same value goes into both coordinates, which makes the distance longer by the root
        // of two; dividing by it first leaves exactly the wanted radius.
        return picture.ColorAt(Vec2(texels / 1024.0f / std::sqrt(2.0f)));
    };
    // 513 is one texel past the edge and must be painted, 518 must be empty. The overlap is
    // therefore at least one texel and less than six.
    EXPECT_GT(atRadius(513.0f).a, 200);
    EXPECT_EQ(atRadius(518.0f).a, 0);
}

TEST_F(Brushes, AReloadedPaintingCanBeAddedTo) {
    const CanvasKind kind("Square");
    Sketch whole = Tangle();
    const PaintMaterialPtr resumed = Repaint(kind, whole.Stream());
    // Repaint leaves a finished material without its working maps, so the second sitting has to
    // rebuild them from the picture.
    EXPECT_EQ(resumed->GetRead(TextureIdConsts::TextureIdPaintBaseMapRGBA), nullptr)
        << "working maps are kept";

    // The sketch is taken by value, so adding the wash changes neither whole nor second.
    const auto addWash = [](Sketch sketch) {
        return sketch.Use(BrushNamed("Wash"), Color::blue, 0.1f).Line({-0.3f, 0}, {0.3f, 0}).Stream();
    };
    const auto wholeStream = addWash(whole);

    // The second sitting draws only the new stroke, with the seed that it has in the whole.
    Sketch second;
    // Each round spends one stroke number on a touch at (9, 9), far off the canvas. Without these
    // the wash would be stroke 0, get another seed and differ from the wash in the whole painting.
    for (std::size_t stroke = 0; stroke < AllBrushes().size(); ++stroke)
        second.DragTo({9, 9}).Lift();
    CanvasPainter painter(AllBrushes());
    painter.SetTarget(resumed, kind.mesh, addWash(second), 0);
    RunToEnd(painter);

    EXPECT_LE(Picture(*resumed).DifferenceFrom(Picture(*Repaint(kind, wholeStream))), 2);
}

TEST_F(Brushes, ADamagedStreamDrawsWhatIsGoodAndSpoilsNothing) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const CanvasKind kind("Square");
    Sketch sketch;
    sketch.Use(BrushNamed("Round"), Color::red, 0.05f).Line({-0.2f, 0}, {0.2f, 0});
    const Picture good(*Repaint(kind, sketch.Stream()));

    // These strokes run across the good one, so any of them that drew would show above and below
    // it. In turn they carry a colour that is not a number, an endless size, an unknown brush and
    // a view that is not a number.
    sketch.Use(BrushNamed("Round"), {nan, 0, 0}, 0.05f).Line({0, -0.2f}, {0, 0.2f});
    sketch.Use(BrushNamed("Round"), Color::blue, infinity).Line({0, -0.2f}, {0, 0.2f});
    sketch.Use(BrushId(4242), Color::blue, 0.05f).Line({0, -0.2f}, {0, 0.2f});
    sketch.Use(BrushNamed("Round"), Color::blue, 0.05f).ViewFrom(nan).Line({0, -0.2f}, {0, 0.2f});
    std::vector<std::uint8_t> bytes = *sketch.Stream();
    bytes.insert(bytes.end(), {0x0F, 0xE4, 0, 0, 0, 0});

    // No tolerance here: dropping the bad strokes must leave the good one exactly as it was. The
    // damage is reported with one error in total, not one per stroke.
    EXPECT_EQ(Picture(*Repaint(kind, MakePaintStream(bytes))).DifferenceFrom(good), 0);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

TEST_F(Brushes, TheStampsOfAStoredStreamNeverChange) {
    // If this fails, every painting that players have saved has changed. Mend the cause, not the numbers.
    const auto stored = Assets::Load<TextAsset>("painting/EveryBrush.stream")->RawBytes();
    PaintingReplay replay(AllBrushes(), MakePaintStream({stored.begin(), stored.end()}), 0);
    TempCanvas canvas;
    // Nothing is drawn, so no material is given; placing the stamps needs only the shape of the
    // canvas.
    canvas.Retarget(nullptr, CanvasKind("Square").mesh);

    Bytes described;
    ByteWriter writer(described);
    // As in Draw, a turn without a new stamp does not end the loop while input remains. Such turns
    // are written too, so the checksum depends on them as well as on the stamps.
    while (replay.stamper.MoveNext(canvas) || replay.inputQueue.HasCurrent()) {
        const CanvasStamp& stamp = replay.stamper.Current();
        const Mat4 packed = stamp.ToTavrinMatrix(true);
        for (int element = 0; element < 12; ++element)
            writer.Write<std::int32_t>(RoundToInt(packed[element / 4][element % 4] * 4096.0f));
        writer.Write<bool>(stamp.isPressed);
        writer.Write<std::uint32_t>(stamp.brushId.id);
    }

    // The checksum covers the stamps only, so what the replay records of its own stream is checked
    // apart from it, by length.
    EXPECT_EQ(replay.trackingWriter.ToArray()->size(), 1968u);
    EXPECT_EQ(Crc32(described), 490114928u);
}

TEST_F(Brushes, ASmudgeDragsPaintAlong) {
    const CanvasKind kind("Square");
    const PaintMaterialPtr material = Repaint(
        kind, Sketch().Use(BrushNamed("Round"), Color::red, 0.05f).Line({0, -0.2f}, {0, 0.2f}).Stream());
    TempCanvas canvas;
    canvas.Retarget(material, kind.mesh);

    const auto config = LoadYaml<BrushConfig>(R"(
!BrushConfig
id: 100
shader: shaders/Paint/SmudgeBrush.shader
patternTexture: {texture: !BrushTips {kind: Disc}}
patternConfig: {opacityMultiplier: 0.9}
)");
    const std::unique_ptr<IBrush> brush = config->CreateInstance();
    const auto smudgeAlong = [&](std::initializer_list<float> places) {
        // Each call starts with an empty stamper but goes on with the same brush and material, so
        // the second call works on what the first one left.
        PushableCanvasStamper stamper;
        for (const float x : places)
            stamper.Add({.isValid = true, .point = {x, 0.1f, 0}, .angle = noRotation, .bounds = Vec3(0.03f)},
                        true);
        dynamic_cast<SmudgeBrushInstance&>(*brush).Draw(canvas, stamper, 256);
        return Picture(*material);
    };

    EXPECT_EQ(smudgeAlong({0.0f, 0.1f}).ColorAt({0.1f, 0.1f}).a, 0) << "a single pair does nothing";

    const Picture smudged = smudgeAlong({0.0f, 0.1f, 0.2f});
    // Each pair carries paint from one place to the next at opacity 0.9. At 0.1 that leaves 0.9 of
    // the red, about 230; at 0.2 it is 0.9 of that again, 0.81 or about 207.
    EXPECT_NEAR(smudged.ColorAt({0.1f, 0.1f}).a, 0.9 * 255, 3);
    EXPECT_NEAR(smudged.ColorAt({0.2f, 0.1f}).a, 0.81 * 255, 3);
    EXPECT_EQ(smudged.ColorAt({0.2f, -0.1f}).a, 0);
    const Bitmap base = Graphics::ReadPixels(material->GetRead(TextureIdConsts::TextureIdPaintBaseMapRGBA));
    // The texel is the point (0.2, 0.1): 512 + 0.2 * 1024 is 716 and 512 + 0.1 * 1024 is 614,
    // rounded down. The smudge must reach the base map as well as the finished picture, because
    // later strokes build on it.
    EXPECT_GT(base.At(716, 614).a, 190) << "the next stroke would undo the smudge";

    CommandBuffer commands;
    // A smudge has to go through the Draw of its own type, used above; the one shared by all
    // brushes refuses it.
    EXPECT_THROW(brush->Draw(canvas, {}, commands, true), std::logic_error);
}

TEST_F(Brushes, MiniMeshesDrawACurvedCanvasTheSameWithFewerTriangles) {
    const auto pieces = LoadYaml<MiniMeshAsset>(R"(
!MiniMeshAsset
sourceMeshRef: !CanvasMesh {shape: {bend: 160}}
meshId: {id: 7}
)");
    GameObject& object = GameObject::Create("Column");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(pieces->sourceMeshRef);
    renderer.SetSharedMaterials({nullptr});
    auto& collider = object.AddComponent<MeshCollider>();
    collider.SetSharedMesh(pieces->sourceMeshRef);

    const auto paint = [&](MeshId id) {
        const PaintMaterialPtr material = CanvasKind("Square").config->CreatePaintMaterial();
        material->StartEdit();
        // The counter keeps running over the whole test, so only the difference belongs to this
        // drawing.
        const int trianglesBefore = Graphics::Statistics().triangles;
        Draw(MeshCanvas(id, renderer, collider, material, 0), Tangle().Stream());
        const int triangles = Graphics::Statistics().triangles - trianglesBefore;
        return std::pair(Picture(*material), triangles);
    };
    // This has to be drawn before the piece component joins the object, since it is the reference
    // for whole meshes.
    const auto [whole, wholeTriangles] = paint(MeshId(7));

    const auto database = std::make_shared<MiniMeshDatabase>();
    database->miniMeshAssets = {pieces};
    object.AddComponent<MonoMiniMeshCanvas>().database = database;
    const auto [pieced, piecedTriangles] = paint(MeshId(7));

    ASSERT_GT(whole.PaintedTexels(), 50'000);
    EXPECT_LE(pieced.DifferenceFrom(whole), 1);
    EXPECT_LT(piecedTriangles, wholeTriangles * 0.9);

    // The database holds only shape 7. Shape 8 must come out the same, drawn from the whole mesh,
    // with a warning instead of a failure.
    EXPECT_LE(paint(MeshId(8)).first.DifferenceFrom(whole), 1);
    EXPECT_GT(log.Take(LogLevel::Warning, "No MiniMesh for"), 0);
}

TEST_F(Brushes, AStampGetsTheNearestPieceThatHoldsItOrElseTheFallback) {
    // The meshes stay empty because only their identity is compared. Four separate ones tell apart
    // the small piece, the large piece, the asset's fallback and the mesh handed in by the caller.
    const auto piece = [] { return std::make_shared<Mesh>(); };
    const Ref<Mesh> small = piece(), large = piece(), fallback = piece(), whole = piece();
    const auto asset = std::make_shared<MiniMeshAsset>();
    asset->meshId = LoadYaml<MeshIdDefinition>("!MeshIdDefinition {id: 7}");
    asset->miniMeshGeneratingMeshRef = fallback;
    asset->miniMeshesSmall = {small};
    asset->miniMeshPositionsSmall = {Vec3(0.0f)};
    asset->miniMeshesLarge = {large};
    asset->miniMeshPositionsLarge = {Vec3(0.1f, 0.0f, 0.0f)};
    const auto database = std::make_shared<MiniMeshDatabase>();
    database->miniMeshAssets = {asset};
    auto& pieces = GameObject::Create("Pieces").AddComponent<MonoMiniMeshCanvas>();
    pieces.database = database;

    const auto pieceFor = [&](MeshId id, Vec3 point, float size) {
        const CanvasStamp stamp{.isValid = true, .point = point, .bounds = Vec3(size, size, size * 0.25f)};
        // It starts out null, so an entry that was never filled in cannot pass for one of the four
        // meshes.
        Ref<Mesh> chosen[1];
        pieces.UpdateMiniMeshArray(id, whole, std::span(&stamp, 1), chosen);
        return chosen[0];
    };

    // This must stay the first lookup: it tests the component before any shape has been chosen,
    // and no warning may come of it.
    EXPECT_EQ(pieceFor(MeshId(0), Vec3(0.0f), 0.02f), whole) << "no id before any other matches the start";
    EXPECT_EQ(log.Take(LogLevel::Warning, "No MiniMesh for"), 0);

    const struct {
        const char* name;
        Vec3 point;
        float size;
        Ref<Mesh> expected;
    } cases[] = {
        {"a small stamp by a small piece", {0.01f, 0, 0}, 0.02f, small},
        {"a wide stamp there falls through to the large pieces", {0.01f, 0, 0}, 0.15f, large},
        {"far from every piece", {2, 0, 0}, 0.02f, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pieceFor(MeshId(7), c.point, c.size), c.expected);
    }

    EXPECT_EQ(pieceFor(MeshId(8), Vec3(0.0f), 0.02f), whole);
    EXPECT_EQ(log.Take(LogLevel::Warning, "No MiniMesh for"), 1) << "an unknown shape is drawn whole";
    // Going from 7 to the unknown 8 and back must find the small piece again, so a failed lookup
    // may not discard what was built for the known shape.
    EXPECT_EQ(pieceFor(MeshId(7), Vec3(0.0f), 0.02f), small) << "the trees of the known shape stayed";
}

} // namespace
} // namespace Marovane::Painting
