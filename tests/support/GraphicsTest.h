#pragma once

#include "engine/graphics/Graphics.h"
#include "support/EngineTest.h"

namespace Engine {

/// An EngineTest with an offscreen window, a real GL context and the graphics library's types.
/// Each Step draws a frame, which Graphics::Screenshot then answers.
class GraphicsTest : public EngineTest {
protected:
    explicit GraphicsTest(Vec2i windowSize = {128, 72});

    /// Writes "<name>.png" into the folder that MAROVANE_SHOTS names, if it is set: for looking at.
    static void KeepPicture(const std::string& name, const Bitmap& picture);
};

/// Every byte, alpha too, at random but the same each time.
Bitmap NoisyBitmap(int width, int height);

/// In any channel of any pixel; 256 when the sizes differ.
int LargestDifference(const Bitmap& a, const Bitmap& b);

testing::AssertionResult IsNear(Color32 actual, Color32 expected, int tolerance = 1);

void PrintTo(const Color32& color, std::ostream* out);

} // namespace Engine
