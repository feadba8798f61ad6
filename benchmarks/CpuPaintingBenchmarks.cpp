#include "Harness.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <mypaint-brush.h>
#include <mypaint-fixed-tiled-surface.h>

#include <cmath>

namespace Marovane {
namespace {

constexpr int Size = 1024;
constexpr float RadiusInTexels = 16.0f;
constexpr int StrokeCount = 100;
constexpr int StampsAStroke = 200;
constexpr int SamplesAStroke = 20;

/// The work of `Painting/Replay` done by a well-known painting library on the CPU: the same straight strokes
/// of soft dabs of radius 16 on a surface of 1024 x 1024, spaced as our round brush spaces its prints.
/// `dabs_per_second` is what a repaint's stamps a second are held against.
void CpuDabs(benchmark::State& state) {
    // Our brush prints every 0.24 x 2 x tan(20 degrees) of a radius.
    const float spacing = 0.24f * 2.0f * std::tan(20.0f * degreesToRadians);
    const float length = (StampsAStroke - 0.5f) * spacing * RadiusInTexels;

    MyPaintBrush* brush = mypaint_brush_new();
    mypaint_brush_from_defaults(brush);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_RADIUS_LOGARITHMIC, std::log(RadiusInTexels));
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_HARDNESS, 0.5f);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_OPAQUE, 0.7f);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_DABS_PER_ACTUAL_RADIUS, 1.0f / spacing);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_DABS_PER_BASIC_RADIUS, 0.0f);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_DABS_PER_SECOND, 0.0f);

    const auto paint = [&] {
        MyPaintFixedTiledSurface* canvas = mypaint_fixed_tiled_surface_new(Size, Size);
        MyPaintSurface* surface = mypaint_fixed_tiled_surface_interface(canvas);

        Random random(1);
        for (int i = 0; i < StrokeCount; ++i) {
            const Vec2 middle = (random.InsideUnitCircle() * 0.2f + 0.5f) * static_cast<float>(Size);
            const Vec2 half = Normalized(random.InsideUnitCircle()) * length * 0.5f;
            mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_H, random.Value());
            mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_S, 0.7f);
            mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_V, 0.9f);

            mypaint_brush_new_stroke(brush);
            mypaint_surface_begin_atomic(surface);
            const Vec2 start = middle - half;
            mypaint_brush_stroke_to(brush, surface, start.x, start.y, 0.0f, 0.0f, 0.0f, 1.0);
            for (int sample = 0; sample <= SamplesAStroke; ++sample) {
                const Vec2 point =
                    middle + half * (2.0f * static_cast<float>(sample) / SamplesAStroke - 1.0f);
                mypaint_brush_stroke_to(brush, surface, point.x, point.y, 1.0f, 0.0f, 0.0f, 1.0 / 60.0);
            }
            mypaint_surface_end_atomic(surface, nullptr);
        }
        mypaint_surface_unref(surface);
    };

    Bench::Time(state, paint);
    state.counters["dabs_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * StrokeCount * StampsAStroke, benchmark::Counter::kIsRate);
    mypaint_brush_unref(brush);
}
MAROVANE_BENCHMARK("Painting/CpuDabs", CpuDabs);

} // namespace
} // namespace Marovane
