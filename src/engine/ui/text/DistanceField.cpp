/*
 * Turns a coverage image into a smaller distance field. FromCoverage fills two grids at the
 * resolution of the coverage, one with squared distances to the shape and one to what lies outside
 * it. Seed must write the known distances before Propagate spreads them, and TexelAt then averages
 * the difference of their roots over a block of cells.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine::DistanceField {

namespace {

// Finite on purpose: the difference of two infinities in Crossing would be NaN, while two of these
// give 0 and meet halfway.
constexpr float unreached = 1e12f;

/// Felzenszwalb and Huttenlocher's distance transform. Each cell starts as its squared distance to the
/// shape, if that is known, and ends as the lower envelope of the parabolas rooted in all the cells.
class SquaredDistances {
public:
    SquaredDistances(int width, int height, float initial)
        : width(width), height(height), cells(static_cast<std::size_t>(width * height), initial) {}

    float& At(int x, int y) { return cells[y * width + x]; }

    void Propagate() {
        const auto longest = static_cast<std::size_t>(std::max(width, height));
        line.resize(longest);
        roots.resize(longest);
        starts.resize(longest + 1);

        // A squared distance is a sum of squares along x and y, so the rows can build on what the
        // columns leave behind.
        for (int x = 0; x < width; ++x)
            PropagateAlong(&At(x, 0), width, height);
        for (int y = 0; y < height; ++y)
            PropagateAlong(&At(0, y), 1, width);
    }

private:
    void PropagateAlong(float* first, int stride, int count) {
        // Works on a copy, since the last loop overwrites cells whose old values later cells still
        // need.
        for (int i = 0; i < count; ++i)
            line[i] = first[i * stride];

        int last = 0;
        roots[0] = 0;
        starts[0] = -INFINITY;
        for (int i = 1; i < count; ++i) {
            // A parabola that the new one overtakes before its own stretch begins is nowhere
            // lowest and is dropped. The first stretch starts at minus infinity, which ends the
            // loop.
            while (Crossing(roots[last], i) <= starts[last])
                --last;
            starts[last + 1] = Crossing(roots[last], i);
            roots[++last] = i;
        }
        starts[last + 1] = INFINITY;

        for (int i = 0, parabola = 0; i < count; ++i) {
            // For the line {4, 0, unreached} the second parabola starts at -1.5 and the third near
            // 5e11, so all three cells take root 1 and become {1, 0, 1}.
            while (starts[parabola + 1] < static_cast<float>(i))
                ++parabola;
            const int root = roots[parabola];
            first[i * stride] = line[root] + static_cast<float>((i - root) * (i - root));
        }
    }

    float Crossing(int left, int right) const {
        // Left of this place the left parabola is the lower one. Values 0 and 4 in cells 0 and 2
        // meet at (4 + 4) / 4 = 2.
        const float rise = line[right] - line[left] + static_cast<float>(right * right - left * left);
        return rise / static_cast<float>(2 * (right - left));
    }

    int width;
    int height;
    std::vector<float> cells;
    std::vector<float> line;
    std::vector<int> roots;
    std::vector<float> starts;
};

/// A partly covered pixel tells how far its centre is from the outline, which keeps curves smooth.
void Seed(const GrayImage& coverage, SquaredDistances& toInside, SquaredDistances& toOutside) {
    constexpr int margin = spread * oversampling;
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int cover = coverage.pixels[y * coverage.width + x];
            if (cover == 0)
                continue;

            // Half cover lies on the outline. A cover of 51 gives -0.3, so 0.09 to the shape and 0
            // to the outside.
            const float depth = static_cast<float>(cover) / 255.0f - 0.5f;
            const float squared = cover == 255 ? unreached : depth * depth;
            toInside.At(x + margin, y + margin) = depth < 0.0f ? squared : 0.0f;
            toOutside.At(x + margin, y + margin) = depth > 0.0f ? squared : 0.0f;
        }
    }
}

std::uint8_t TexelAt(int x, int y, SquaredDistances& toInside, SquaredDistances& toOutside) {
    float sum = 0.0f;
    for (int row = y * oversampling; row < (y + 1) * oversampling; ++row) {
        for (int column = x * oversampling; column < (x + 1) * oversampling; ++column)
            sum += std::sqrt(toOutside.At(column, row)) - std::sqrt(toInside.At(column, row));
    }

    // Two of the factors average the block, and the third turns pixels into texels.
    const float depthInTexels = sum / (oversampling * oversampling * oversampling);
    // The outline is at one half: a depth of 4 texels gives 0.5 + 4 / 16 = 0.75, stored as 191.
    const float value = std::clamp(0.5f + depthInTexels / (2 * spread), 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

} // namespace

GrayImage FromCoverage(const GrayImage& coverage) {
    GrayImage field;
    // Rounds up so that no odd pixel is cut off: 13 pixels make 7 texels, and 23 with both
    // margins.
    field.width = (coverage.width + oversampling - 1) / oversampling + 2 * spread;
    field.height = (coverage.height + oversampling - 1) / oversampling + 2 * spread;

    // Both grids begin as if all were outside, which is why Seed may skip pixels without cover and
    // the margin.
    SquaredDistances toInside(field.width * oversampling, field.height * oversampling, unreached);
    SquaredDistances toOutside(field.width * oversampling, field.height * oversampling, 0.0f);
    Seed(coverage, toInside, toOutside);
    toInside.Propagate();
    toOutside.Propagate();

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x)
            field.pixels.push_back(TexelAt(x, y, toInside, toOutside));
    }
    return field;
}

} // namespace Engine::DistanceField
