/*
 * Sets up the window and types for drawing tests, and makes, compares and saves pictures. IsNear
 * judges colours through LargestDifference.
 */
#include "support/GraphicsTest.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/os/Window.h"

#include <fstream>

namespace Engine {

GraphicsTest::GraphicsTest(Vec2i windowSize) {
    Window::Open(Window::Kind::Offscreen, windowSize);
    RegisterGraphicsTypes(Types());
}

void GraphicsTest::KeepPicture(const std::string& name, const Bitmap& picture) {
    // A file that cannot be opened is skipped silently. Binary mode keeps the PNG's bytes from
    // newline translation.
    if (const char* folder = std::getenv("MAROVANE_SHOTS"))
        std::ofstream(Path(folder) / (name + ".png"), std::ios::binary) << AsText(picture.EncodePng());
}

Bitmap NoisyBitmap(int width, int height) {
    Random random;
    Bitmap bitmap(width, height);
    for (std::uint8_t& byte : bitmap.Bytes())
        byte = static_cast<std::uint8_t>(random.NextBits());
    return bitmap;
}

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    // One more than two bytes can differ, so no tolerance up to 255 accepts it.
    if (a.Size() != b.Size())
        return 256;

    int largest = 0;
    // Bytes are promoted to int before subtracting, so 3 - 250 gives 247, without wrapping.
    for (std::size_t i = 0; i < a.Bytes().size(); ++i)
        largest = std::max(largest, std::abs(a.Bytes()[i] - b.Bytes()[i]));
    return largest;
}

// The tolerance is inclusive: with 1, 200 matches 201 but not 202.
testing::AssertionResult IsNear(Color32 actual, Color32 expected, int tolerance) {
    if (LargestDifference(Bitmap(1, 1, actual), Bitmap(1, 1, expected)) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << testing::PrintToString(expected);
}

// GoogleTest calls this to print colours in failures.
void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace Engine
