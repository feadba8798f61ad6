/*
 * Measures the way of a painting from recorded strokes to pixels, and on to encoded bytes, mostly
 * against a cheaper way to do comparable work. Studio supplies the canvas, the brush and
 * repeatable streams. PrintsOf turns a stream into stamps without drawing, and DrawBare sends
 * those stamps to GL as the floor for a whole repaint. GL only queues what it is given, so the
 * closures that draw end by waiting for it; without that they would time the queuing alone.
 */
#include "Harness.h"
#include "engine/base/Jobs.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/Device.h"
#include "game/contracts/DeclareAliases.h"
#include "game/painting/cache/PaintConversion.h"
#include "game/painting/cache/RepaintCacheLayer.h"
#include "game/painting/drawing/PaintMaps.h"
#include "game/painting/drawing/PaintUtil.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <ctime>

namespace Marovane::Painting {
namespace {

constexpr float Radius = 16.0f / 1024.0f;
constexpr int StampsAStroke = 200;

// As the base, Stage is built before `canvas` and `brush` are looked up, and is destroyed after
// them.
struct Studio : Bench::Stage {
    Studio() { DeclareAliases(); }

    const CanvasKind canvas{"Square"};
    const Ref<BrushConfig> brush = AllBrushes().front();

    /// Straight strokes at all angles, each of StampsAStroke stamps.
    PaintStreamBytes Strokes(int count) const {
        const float spacing =
            0.24f * brush->stampConfig.strokeStampInterval * std::tan(20.0f * degreesToRadians);
        // Spacing is in radii, hence the factor Radius. With a stamp at the start, 200 stamps end
        // at 199 spacings and the stroke at 199.5, so rounding can neither add a stamp nor drop
        // one.
        const float length = (StampsAStroke - 0.5f) * spacing * Radius;

        // The fixed seed gives the same strokes on each call, so figures of different runs
        // describe the same work.
        Random random(1);
        Sketch sketch;
        for (int i = 0; i < count; ++i) {
            const Vec2 middle = random.InsideUnitCircle() * 0.2f;
            // Normalizing leaves only a direction, so every stroke has the same length and
            // therefore the same number of stamps.
            const Vec2 half = Normalized(random.InsideUnitCircle()) * length * 0.5f;
            sketch.Use(brush->Id(), Color::FromHsv({random.Value(), 0.7f, 0.9f}), Radius);
            sketch.Line(middle - half, middle + half, 20);
        }
        return sketch.Stream();
    }

    std::vector<CanvasStamp> PrintsOf(const PaintStreamBytes& stream) const {
        TempCanvas target;
        // No material is needed, since the stamps are only collected; the mesh is what they are
        // placed on.
        target.Retarget(nullptr, canvas.mesh);
        PaintingReplay replay(AllBrushes(), stream, 0);

        std::vector<CanvasStamp> prints;
        // Nothing here advances the queue except MoveNext, which takes inputs as it needs them. It
        // can run out of stamps while inputs are left, so the outer loop asks again until the
        // queue is empty.
        while (replay.inputQueue.HasCurrent()) {
            while (replay.stamper.MoveNext(target)) {
                if (replay.stamper.Current().isPressed)
                    prints.push_back(replay.stamper.Current());
            }
        }
        return prints;
    }
};

/// The engine sets up the pass for the first stamp; all of them then go straight to GL.
void DrawBare(std::span<const CanvasStamp> stamps, const Material& material, const ICanvas& canvas) {
    const PaintMaps stroke = PaintMaps::Stroke(canvas);
    Gl::Device& device = *Gl::Device::Current();
    const Gl::ViewScope scope(device);
    device.SetTarget(stroke.rgba, stroke.fw);
    // This draw leaves the target, program and mesh buffers bound, and the loop below depends on
    // them. It also draws once itself, so n stamps cost n + 1 draws.
    device.Draw({.mesh = *canvas.GetMesh(), .material = material});

    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // Uniform locations belong to one linked program, so they are asked of the one that the
    // engine's draw has just bound.
    const GLint placeLocation = glGetUniformLocation(program, "_Projection");
    const GLint colorLocation = glGetUniformLocation(program, "_ProjectionPatternColor");
    const auto indexCount = static_cast<GLsizei>(canvas.GetMesh()->Indices(0).size());

    for (const CanvasStamp& stamp : stamps) {
        const Mat4 place = stamp.ToShaderMatrix();
        const Mat4 color = PaintUtil::ColorToShaderMatrix(stamp.color.ToPremultiplied(0.7f));
        glUniformMatrix4fv(placeLocation, 1, GL_FALSE, &place[0][0]);
        glUniformMatrix4fv(colorLocation, 1, GL_FALSE, &color[0][0]);
        // The null pointer is an offset of zero into the bound index buffer.
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glFinish();
}

/// On all threads together, the rasteriser's included.
double ProcessSecondsOf(const Bench::Work& work) {
    constexpr int Repeats = 3;

    // Processor time adds up over threads: four threads busy for one second count as four seconds,
    // which wall time would hide.
    const std::clock_t start = std::clock();
    for (int i = 0; i < Repeats; ++i)
        work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / Repeats;
}

/// The floor of `ratio` queues every stamp before it waits; that of `ratio_in_frames` waits after each
/// frame's worth, as a repaint must.
void Replay(benchmark::State& state) {
    const Studio studio;
    // 10 and 100 strokes are about 2,000 and 20,000 stamps, the step of ten for ReportGrowth.
    const PaintStreamBytes few = studio.Strokes(10);
    const PaintStreamBytes many = studio.Strokes(100);
    const auto repaint = [&](const PaintStreamBytes& stream) {
        Repaint(studio.canvas, stream);
        Graphics::Finish();
    };

    const std::vector<CanvasStamp> stamps = studio.PrintsOf(many);
    TempCanvas bareCanvas;
    bareCanvas.Retarget(studio.canvas.config->CreatePaintMaterial(), studio.canvas.mesh);
    Material material(studio.brush->shader);
    material.SetTexture(PaintUtil::ShaderId_ProjectionPatterns, studio.brush->patternTexture.texture);
    material.SetFloat(PaintUtil::ShaderId_Hardness, studio.brush->patternConfig.hardness);
    // Serves only the set-up draw in DrawBare, which then sets the projection for each stamp
    // itself.
    material.SetMatrix(PaintUtil::ShaderId_Projection, stamps.front().ToShaderMatrix());

    const auto work = [&] { repaint(many); };
    const auto floor = [&] { DrawBare(stamps, material, bareCanvas); };
    const auto floorInFrames = [&] {
        // Takes slices from the front until none is left; the last may be shorter. Each slice pays
        // for its own set-up draw and its own wait.
        for (std::span rest = stamps; !rest.empty();) {
            const auto frame =
                rest.first(std::min<std::size_t>(rest.size(), RepaintCacheLayer::StampsPerFrame));
            DrawBare(frame, material, bareCanvas);
            rest = rest.subspan(frame.size());
        }
    };

    // The first repaint of a run waits for the driver to compile its variant of every pass; the rate is that
    // of the repaints after it.
    repaint(few);
    Bench::Time(state, work);
    // Has to follow Time, as the iterations are known only once the timed loop has run.
    state.SetItemsProcessed(state.iterations() * std::ssize(stamps));
    state.counters["stamps_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * std::ssize(stamps)), benchmark::Counter::kIsRate);
    Bench::ReportRatio(state, work, floor);
    state.counters["ratio_in_frames"] = Bench::Compare(work, floorInFrames);
    state.counters["ratio_cpu"] = ProcessSecondsOf(work) / ProcessSecondsOf(floor);
    Bench::ReportGrowth(state, [&] { repaint(few); }, [&] { repaint(many); });
}
MAROVANE_BENCHMARK("Painting/Replay", Replay);

/// From the bytes of a stream to stamps on the canvas, with nothing drawn.
void Stamping(benchmark::State& state) {
    const Studio studio;
    const PaintStreamBytes stream = studio.Strokes(100);

    // PrintsOf makes a new replay on each call, so each iteration starts at the first byte.
    Bench::Time(state, [&] { benchmark::DoNotOptimize(studio.PrintsOf(stream)); });
    state.SetItemsProcessed(state.iterations() * std::ssize(studio.PrintsOf(stream)));
}
MAROVANE_BENCHMARK("Painting/Stamping", Stamping);

/// A finger that crosses the canvas three times a second, and lifts every second.
void LiveFrame(benchmark::State& state) {
    const Studio studio;
    Sketch sketch;
    sketch.Use(studio.brush->Id(), Color::red, Radius);
    sketch.Curve(59, [](float share) { return 0.4f * Vec2(std::cos(share * 7.5f), std::sin(share * 7.5f)); });

    TempCanvas canvas;
    canvas.Retarget(studio.canvas.config->CreatePaintMaterial(), studio.canvas.mesh);
    // Inputs pass from `sampled` through `recorder` to `stamper`. Each is declared after what it
    // is built on, and so is destroyed before it.
    InputQueue sampled;
    MemoryStreamInputStreamWriter output(1 << 20);
    RecordingPaintInputQueue recorder(sampled, output);
    BufferedCanvasStamper stamper(AllBrushes(), recorder);
    MultiBrush brush(AllBrushes());
    CommandBuffer commands;

    std::size_t frameIndex = 0;
    const auto frame = [&] {
        // One input arrives per frame. The index wraps at the end of the sketch, so the closure
        // can run as often as the timing asks.
        sampled.AddNext(sketch.Inputs()[frameIndex++ % sketch.Inputs().size()]);
        brush.Draw(canvas, stamper, commands, 256);
        Graphics::Execute(commands);
        // The buffer is reused; left full, it would repeat this frame's commands in the next.
        commands.Clear();
        Graphics::Finish();
    };

    // The cheapest full pass there is: from one 8-bit map to another, with no filtering.
    const PaintMaps shown = PaintMaps::Output(canvas);
    const auto scratch = std::make_shared<RenderTexture>(shown.fw->Description());
    const auto fullPass = [&] {
        Graphics::Blit(shown.fw, scratch);
        Graphics::Finish();
    };

    Bench::Time(state, frame);
    Bench::ReportRatio(state, frame, fullPass);
    Bench::ReportAllocations(state, frame);
}
MAROVANE_BENCHMARK("Painting/LiveFrame", LiveFrame);

/// What storing a painting costs the frame that asks for it, over encoding it there and then.
void Store(benchmark::State& state) {
    const Studio studio;
    const PaintMaterialPtr painting = Repaint(studio.canvas, studio.Strokes(100));
    const TextureId maps[] = {TextureIdConsts::TextureIdPaintOutputRGBA,
                              TextureIdConsts::TextureIdPaintOutputFW};

    const auto encodeInPlace = [&] {
        for (const TextureId map : maps)
            benchmark::DoNotOptimize(PaintConversion::EncodeToBytes(*painting, map));
    };

    double mainThreadSeconds = 0.0;
    double inPlaceSeconds = 0.0;
    // Both ways take turns within an iteration, so the time the benchmark itself reports covers
    // the two together. Only the counters tell them apart.
    for ([[maybe_unused]] auto iteration : state) {
        const double start = Time::WallSeconds();
        CommandBuffer commands;
        for (const TextureId map : maps)
            PaintConversion::EncodeToBytesAsync(*painting, map, commands);
        commands.WaitForReadbacks();
        Graphics::Execute(commands);
        mainThreadSeconds += Time::WallSeconds() - start;
        // Comes after the clock is read, so work left to the jobs is not charged to the frame.
        // Waiting here also keeps it from slowing the second measurement.
        Jobs::CompleteAll();

        const double secondStart = Time::WallSeconds();
        encodeInPlace();
        inPlaceSeconds += Time::WallSeconds() - secondStart;
    }
    state.counters["ratio"] = mainThreadSeconds / inPlaceSeconds;
    state.counters["frame_ms"] = 1000.0 * mainThreadSeconds / static_cast<double>(state.iterations());
}
MAROVANE_BENCHMARK("Painting/Store", Store);

/// `kept_kb`: how much more memory is in use after a thousand paintings were made and let go.
void Turnover(benchmark::State& state) {
    const Studio studio;
    const PaintStreamBytes stream =
        Sketch().Use(studio.brush->Id(), Color::red, Radius).Line({0, 0}, {0.02f, 0}).Stream();
    CanvasPainter painter(AllBrushes());

    const auto kilobytesAfter = [&](int paintings) {
        for (int i = 0; i < paintings; ++i) {
            // The one painter moves on to a new material each time, which lets go of its hold on
            // the one before.
            painter.SetTarget(studio.canvas.config->CreatePaintMaterial(), studio.canvas.mesh, stream, 0);
            RunToEnd(painter);
        }
        Graphics::Finish();
        // Large blocks are mapped outside the heap and counted only in hblkhd, so both fields are
        // needed to see all that malloc has in use.
        const auto memory = mallinfo2();
        return static_cast<double>(memory.uordblks + memory.hblkhd) / 1024.0;
    };

    // The driver's own pools take some hundreds of paintings to settle.
    const double before = kilobytesAfter(1000);
    Bench::Time(state, [&] { state.counters["kept_kb"] = kilobytesAfter(1000) - before; });
}
// With a single iteration, the difference covers exactly the thousand paintings after `before`;
// further ones would add theirs to it.
MAROVANE_BENCHMARK("Painting/Turnover", Turnover)->Iterations(1);

} // namespace
} // namespace Marovane::Painting
