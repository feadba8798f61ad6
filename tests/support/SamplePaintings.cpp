/*
 * Draws a fixed set of sample paintings in code and turns them into painted items. A Hand builds
 * each Sketch from simple strokes; Stamps replays a sketch on a canvas to obtain its stamps, and
 * ApplyTo and PaintMany store strokes and stamps together in an item. The sketches name brushes by
 * file, so those assets must be loadable.
 */
#include "support/SamplePaintings.h"

#include "engine/base/Random.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"
#include "game/painting/replay/PaintingReplay.h"
#include "support/Repainting.h"

namespace Marovane::Painting {

namespace {

/// Strokes in the words of a painter.
class Hand {
public:
    Sketch sketch;

    // Holds for all strokes until the next Take. The color must be valid hex, as the parsed result
    // is dereferenced at once.
    Hand& Take(std::string_view brush, std::string_view color, float radius) {
        sketch.Use(BrushNamed(brush), *Color::FromHex(color), radius);
        return *this;
    }

    Hand& Line(Vec2 from, Vec2 to) {
        sketch.Line(from, to);
        return *this;
    }

    /// From edge to edge.
    Hand& Wave(float y, float height = 0.0f, float crests = 1.0f) {
        // x runs from -0.5 to 0.5, the full width of the canvas. With a height of 0 the sine drops
        // out and the stroke is a straight line.
        sketch.Curve(30,
                     [=](float t) { return Vec2(t - 0.5f, y + height * std::sin(t * crests * 2.0f * pi)); });
        return *this;
    }

    Hand& Cover(float bottom, float top, float step) {
        // The step must be above zero, or the loop would not end. Rows stop at the last one not
        // above the top: from -0.37 to 0.38 by 0.06 makes 13 rows, the last at 0.35.
        for (float y = bottom; y <= top; y += step)
            Wave(y);
        return *this;
    }

    Hand& Ring(Vec2 center, float radius) {
        // The last sample falls on the first again, which closes the ring.
        sketch.Curve(20, [=](float t) {
            return center + radius * Vec2(std::cos(t * 2.0f * pi), std::sin(t * 2.0f * pi));
        });
        return *this;
    }

    Hand& Dabs(int count, float bottom, float top, Vec2 reach) {
        for (int i = 0; i < count; ++i) {
            // Braces evaluate from left to right, so x is drawn from the generator before y;
            // parentheses would leave that order to the compiler.
            const Vec2 from{random.Range(-0.48f, 0.45f), random.Range(bottom, top)};
            Line(from, from + reach);
        }
        return *this;
    }

private:
    // Each Hand starts from the same value, so a sketch does not depend on those made before it.
    // An added Dabs call moves the dabs of every later one in the same sketch.
    Random random{7};
};

Sketch Scribble() {
    Hand hand;
    hand.Take("Round", "26211F", 0.015f).Wave(0.1f, 0.08f, 4.0f);
    hand.Take("Round", "D7322E", 0.015f).Ring({0.1f, -0.18f}, 0.08f);
    return hand.sketch;
}

Sketch FlatColor() {
    // The temporary Hand lives to the end of the statement, long enough for its sketch to be
    // copied out.
    return Hand().Take("Round", "F0722B", 0.08f).Cover(-0.37f, 0.38f, 0.06f).sketch;
}

Sketch SoftLandscape() {
    Hand hand;
    hand.Take("Wash", "8FD3EE", 0.11f).Cover(0.14f, 0.36f, 0.1f);
    hand.Take("Spray", "F5A3B7", 0.09f).Wave(0.1f);
    hand.Take("Wash", "FBE14B", 0.04f).Ring({0.25f, 0.2f}, 0.02f);
    hand.Take("Wash", "B58AD8", 0.05f).Wave(0.05f, 0.04f, 1.5f);
    hand.Take("Wash", "4A9E48", 0.05f).Wave(-0.02f, 0.025f, 2.0f);
    hand.Take("Wash", "3A8FD9", 0.08f).Cover(-0.26f, -0.11f, 0.07f);
    hand.Take("Wash", "A7CE45", 0.06f).Wave(-0.35f, 0.02f);
    hand.Take("Wash", "1F6443", 0.03f).Dabs(4, -0.04f, 0.0f, {0.0f, 0.1f});
    hand.Take("Spray", "FFFFFF", 0.04f).Dabs(4, 0.24f, 0.33f, {0.14f, 0.01f});
    return hand.sketch;
}

Sketch BusyAndColorful() {
    Hand hand;
    // Seven colours of nine dabs make 63 strokes, and the loop below adds 21 smaller ones. One
    // Hand serves both, so the positions run on instead of repeating for each colour.
    for (const char* color : {"23479E", "2BA6A0", "4A9E48", "FBE14B", "F0722B", "D7322E", "D6408B"})
        hand.Take("Round", color, 0.04f).Dabs(9, -0.35f, 0.3f, {0.07f, 0.07f});
    for (const char* color : {"FFFFFF", "F6B026", "3A8FD9"})
        hand.Take("Round", color, 0.022f).Dabs(7, -0.33f, 0.33f, {0.03f, -0.03f});
    return hand.sketch;
}

Sketch RoughField() {
    Hand hand;
    hand.Take("Bristle", "F6B026", 0.08f).Cover(0.08f, 0.34f, 0.12f);
    hand.Take("Bristle", "A8703F", 0.08f).Cover(-0.32f, -0.05f, 0.12f);
    hand.Take("Bristle", "D7322E", 0.04f).Ring({-0.2f, 0.18f}, 0.04f).Dabs(8, -0.33f, -0.1f, {0.02f, 0.1f});
    hand.Take("Sponge", "6B4029", 0.06f).Wave(0.0f, 0.02f, 2.0f);
    hand.Take("Bristle", "FBE14B", 0.03f).Dabs(12, -0.36f, -0.14f, {0.03f, 0.14f});
    hand.Take("Leaves", "4A9E48", 0.05f).Dabs(4, 0.0f, 0.08f, {0.08f, 0.03f});
    return hand.sketch;
}

Sketch Night() {
    Hand hand;
    hand.Take("Round", "1B2550", 0.08f).Cover(-0.37f, 0.38f, 0.06f);
    hand.Take("Round", "26211F", 0.06f).Wave(-0.05f, 0.04f, 1.5f);
    hand.Take("Round", "F3E9D8", 0.035f).Ring({0.26f, 0.22f}, 0.02f);
    hand.Take("Round", "F6B026", 0.016f).Dabs(7, -0.09f, -0.02f, {0.0f, 0.02f});
    hand.Take("Round", "23479E", 0.012f).Dabs(8, -0.34f, -0.17f, {0.12f, 0.0f});
    return hand.sketch;
}

} // namespace

StampData SamplePainting::Stamps() const {
    const CanvasKind canvas("Landscape");
    CanvasPainter painter(AllBrushes());
    painter.SetTarget(canvas.config->CreatePaintMaterial(), canvas.mesh, sketch.Stream(), 0);
    // Taken before the run, but its writer is read only once every batch has been drawn.
    const PaintingSnapshot replay = painter.TakeSnapshot();
    RunToEnd(painter);
    return replay->trackingWriter.ToArray();
}

void SamplePainting::ApplyTo(PaintingData painting) const {
    painting.inputStream = sketch.Stream();
    painting.stampData = Stamps();
    painting.timeSpent = seconds;
    painting.SetIsAuthored(true);
    painting.ApplyChanges();
}

std::vector<ItemId> PaintMany(int count, std::span<const ItemId> canvases,
                              const std::function<void(PaintingData&, int index)>& finish) {
    struct Style {
        PaintStreamBytes stream;
        StampData stamps;
    };
    std::vector<Style> styles;
    for (const SamplePainting& sample : SamplePaintings()) {
        // Keeps the four samples of 180 seconds. Their stamps need a whole replay, so they are
        // made once here and shared by all the paintings below.
        if (sample.seconds > 100.0f)
            styles.push_back({sample.sketch.Stream(), sample.Stamps()});
    }

    const auto items = Inject::Get<IItemDatabase>();
    std::vector<ItemId> made;
    for (int i = 0; i < count; ++i) {
        // The canvases must not be empty if count is above zero, since the remainder would divide
        // by zero. With 3 canvases and the 4 styles, painting 5 gets canvas 2 and style 1, and the
        // pairs repeat after 12.
        PaintingData painting =
            items->GetPaintingData(items->GeneratePainting(canvases[i % canvases.size()]));
        const Style& style = styles[i % styles.size()];
        painting.inputStream = style.stream;
        painting.stampData = style.stamps;
        painting.timeSpent = 180.0f;
        painting.SetIsAuthored(true);
        // Runs after the shared values are set, so it can also replace them, and before
        // ApplyChanges.
        finish(painting, i);
        painting.ApplyChanges();
        made.push_back(painting.Reference());
    }
    return made;
}

std::vector<SamplePainting> SamplePaintings() {
    return {
        {"Blank", 0.0f, {}},
        {"Scribble", 10.0f, Scribble()},
        {"Flat colour", 30.0f, FlatColor()},
        {"Soft landscape", 180.0f, SoftLandscape()},
        {"Busy and colourful", 180.0f, BusyAndColorful()},
        {"Rough field", 180.0f, RoughField()},
        {"Night", 180.0f, Night()},
    };
}

SamplePainting SamplePaintingNamed(std::string_view name) {
    for (SamplePainting& sample : SamplePaintings()) {
        // The loop keeps the temporary list alive, so the match can be moved out of it.
        if (sample.name == name)
            return std::move(sample);
    }
    throw std::invalid_argument(fmt::format("There is no sample painting \"{}\"", name));
}

} // namespace Marovane::Painting
