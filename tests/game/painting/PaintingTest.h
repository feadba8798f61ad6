/*
 * Registers the types and aliases that painting code looks up, before each test derived from it
 * starts, and offers those tests one shared sketch that uses all brushes.
 */
#pragma once

#include "framework/services/RegisterTypes.h"
#include "game/contracts/DeclareAliases.h"
#include "game/core/RegisterTypes.h"
#include "game/painting/RegisterTypes.h"
#include "support/GraphicsTest.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

namespace Marovane::Painting {

class PaintingTest : public GraphicsTest {
protected:
    PaintingTest() {
        Tolvex::Services::RegisterTypes(Types());
        RegisterCoreTypes(Types());
        RegisterTypes(Types());
        DeclareAliases();
    }

    /// Every brush once, each crossing the others and running off the canvas.
    static Sketch Tangle() {
        Sketch sketch;
        float turn = 0.0f;
        for (const Ref<BrushConfig>& brush : AllBrushes()) {
            // The one number serves as angle in radians and as hue, where it wraps: the third
            // brush has 1.17 and so hue 0.17. A curve ends 0.65 from the centre, past the canvas
            // edge at 0.5.
            turn += 0.39f;
            sketch.Use(brush->Id(), Color::FromHsv({Repeat(turn, 1.0f), 0.8f, 0.9f}),
                       brush->ClampSize(0.035f));
            sketch.Curve(15, [turn](float share) {
                return glm::mat2(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)) *
                       Vec2(0.9f * share - 0.3f, 0.3f * share * share - 0.05f);
            });
        }
        return sketch;
    }
};

} // namespace Marovane::Painting
