/*
 * Draws the tips of brushes in code, as one square slice of single-byte texels for each variant.
 * OnLoaded calls Draw, which asks MakeTip for a function of the chosen kind and samples it at the
 * centre of every texel inside the border. The tip functions shape noise and distances with Ramp
 * and may leave the range 0 to 1, since Draw clamps the result. Everything follows from `kind`,
 * the variant number and fixed constants, so drawing again gives the same tip.
 */
#include "game/painting/brushes/BrushTips.h"

#include "engine/base/Random.h"
#include "engine/scene/data/TypeBuilder.h"

#include <cmath>

namespace Marovane::Painting {
namespace {

// Each tip is a function from a point within -1..1 to how much paint it carries there.

/// From 0 at `from` to 1 at `to`, whichever is the greater.
float Ramp(float from, float to, float value) {
    return SmoothStep(0.0f, 1.0f, InverseLerp(from, to, value));
}

/// Roughly -1 to 1. Each `layer` is unrelated to the others.
float Noise(Vec2 point, int layer) {
    const float shift = 17.31f * static_cast<float>(layer + 1);
    return (PerlinNoise(point.x + shift, point.y + 0.73f * shift) - 0.5f) * 3.0f;
}

/// Lines along the stroke. They are the same in every variant, or a stroke would average them away.
float Furrows(float across, float density) {
    // The second coordinate is fixed, so the value changes across the stroke but not along it.
    return 0.65f * Noise({across * density, 0.37f}, 40) + 0.45f * Noise({across * density * 2.3f, 0.61f}, 41);
}

float Disc(Vec2 point) {
    return Ramp(0.98f, 0.94f, glm::length(point));
}

float Sable(Vec2 point, int variant) {
    const float load = 0.82f + 0.2f * Furrows(point.x, 4.6f) + 0.04f * Noise({point.x * 4.0f, 0.5f}, variant);

    // Full to the very rim: the brush's hardness fades it out without leaving rings in the paint's height.
    return load * Ramp(1.0f, 0.98f, glm::length(point));
}

float Bristles(Vec2 point, int variant) {
    const float lanes = Furrows(point.x, 7.0f) + 0.13f * Noise({point.x * 12.0f, 0.5f}, variant);

    // The outer bristles carry less, and splay.
    const float dryness = Ramp(0.6f, 1.0f, std::abs(point.x));
    // Dryness raises both ends of the ramp. Where `lanes` is 0, the middle (ramp -1.4 to 0.6)
    // carries about 0.78, but the outermost bristles (ramp -0.2 to 1.0) only about 0.07.
    const float load = Ramp(-1.4f + 1.2f * dryness, 0.6f + 0.4f * dryness, lanes);

    const float length =
        0.62f - 0.25f * point.x * point.x + 0.2f * Noise({point.x * 11.0f, 0.5f}, variant + 8);
    return load * Ramp(length, length - 0.3f, std::abs(point.y));
}

float Grain(Vec2 point, int variant) {
    const float tooth = Noise(point * 4.2f, variant) + 0.55f * Noise(point * 9.0f, variant + 8);
    // Falls from 0.55 in the middle to -0.1 at the rim, so only the higher grain prints there.
    const float pressure = 0.55f - 0.65f * LengthSquared(point);
    return Ramp(0.1f, 0.7f, tooth + pressure) * Disc(point);
}

float Puddle(Vec2 point, int variant) {
    const float edge = 0.8f + 0.13f * Noise(point * 1.7f, variant) + 0.04f * Noise(point * 6.0f, variant + 8);
    // Dividing by the uneven edge puts the outline at 1 in every direction, so the dark rim and
    // the fade below both follow its wobble.
    const float radius = glm::length(point) / edge;

    // Pigment gathers where the water ends.
    const float pigment = 0.5f + 0.45f * Ramp(0.6f, 0.97f, radius) + 0.2f * Noise(point * 2.5f, variant + 16);
    return pigment * Ramp(1.0f, 0.93f, radius);
}

class Droplets {
public:
    explicit Droplets(int variant) {
        Random random(static_cast<std::uint64_t>(variant));
        for (Drop& drop : drops) {
            const Vec2 direction = random.InsideUnitCircle();
            // The vector may have any length up to 1, so centres also fall near the middle. At
            // most a drop reaches 0.93 + 0.038 + 0.01 = 0.978, which stays inside the tip.
            drop.centre = direction * random.Range(0.45f, 0.93f);
            const float size = random.Value();
            // The cube favours small drops: a random value of 0.5 gives a radius of 0.017, against
            // a largest of 0.038.
            drop.radius = 0.014f + 0.024f * size * size * size;
        }
    }

    float operator()(Vec2 point) const {
        constexpr float Blur = 0.01f;

        float paint = 0.2f * Ramp(0.95f, 0.0f, glm::length(point));
        for (const Drop& drop : drops) {
            // A cheap test on height skips the distance for drops that would add nothing to this
            // point.
            if (std::abs(point.y - drop.centre.y) < drop.radius + Blur)
                paint += Ramp(drop.radius + Blur, drop.radius - Blur, glm::distance(point, drop.centre));
        }
        return paint;
    }

private:
    struct Drop {
        Vec2 centre{0.0f};
        float radius = 0.0f;
    };

    std::array<Drop, 46> drops;
};

float Leaf(Vec2 point, int variant) {
    // The two remainders combine into six shapes: three widths, each curling either way.
    const float build = 0.36f + 0.05f * static_cast<float>(variant % 3);
    const float curl = variant % 2 == 0 ? 0.16f : -0.12f;
    const float across = std::abs(point.x - curl * (0.4f - point.y * point.y));

    const float alongBlade = InverseLerp(-0.68f, 0.94f, point.y);
    // The sine closes the blade at both ends. The exponent puts the widest place about 0.41 of the
    // way along, nearer the stalk.
    const float halfWidth = build * std::sin(pi * std::pow(alongBlade, 0.78f));
    const float blade = Ramp(0.0f, 0.03f, halfWidth - across);
    const float stalk =
        Ramp(0.04f, 0.015f, across) * Ramp(-0.94f, -0.88f, point.y) * Ramp(-0.5f, -0.6f, point.y);

    const float midrib = Ramp(0.035f, 0.008f, across);
    const float veins = Ramp(0.12f, 0.02f, std::abs(Repeat((point.y - 0.9f * across) * 3.6f, 1.0f) - 0.5f));
    const float body = 1.0f - 0.38f * std::max(midrib, 0.55f * veins);
    return std::max(blade * body, stalk);
}

float Pores(Vec2 point, int variant) {
    const float walls =
        0.15f + 0.7f * Noise(point * 7.0f, variant) + 0.55f * Noise(point * 16.0f, variant + 8);
    const float pressure =
        0.35f * Noise(point * 1.6f, variant + 16) - 0.9f * Ramp(0.55f, 1.0f, glm::length(point));
    return Ramp(-0.1f, 0.45f, walls + pressure) * Disc(point);
}

std::function<float(Vec2)> MakeTip(TipKind kind, int variant) {
    const auto ofVariant = [variant](float (*tip)(Vec2, int)) {
        // Captured by value, because the returned function outlives this call.
        return [=](Vec2 point) { return tip(point, variant); };
    };

    switch (kind) {
    case TipKind::Sable:
        return ofVariant(Sable);
    case TipKind::Bristles:
        return ofVariant(Bristles);
    case TipKind::Grain:
        return ofVariant(Grain);
    case TipKind::Puddle:
        return ofVariant(Puddle);
    case TipKind::Leaf:
        return ofVariant(Leaf);
    case TipKind::Pores:
        return ofVariant(Pores);
    case TipKind::Droplets:
        return Droplets(variant);
    default:
        return Disc;
    }
}

} // namespace

void BrushTips::Describe(TypeBuilder<BrushTips>& type) {
    type.Field("kind", &BrushTips::kind);
    // Noise layers are spaced 8 apart, at variant, variant + 8 and variant + 16. A ninth variant
    // would share layer 8 with the first one.
    type.Field("variants", &BrushTips::variants).Range(1, 8);
}

void BrushTips::OnLoaded() {
    // The callback captures `this`, so it must not run once this object is gone.
    SetSlices({Side, Side}, Draw(), [this] { return Draw(); });
}

std::vector<std::uint8_t> BrushTips::Draw() const {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(Side * Side * variants));

    // The border stays empty, so that no stamp shows the edge of its square.
    for (int variant = 0; variant < variants; ++variant) {
        const auto paintAt = MakeTip(kind, variant);
        for (int y = 1; y < Side - 1; ++y) {
            for (int x = 1; x < Side - 1; ++x) {
                // The half texel moves the sample to the texel's centre, which keeps the grid
                // symmetric about 0.
                const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / Side) - 1.0f;
                // Overlapping drops can add up to more than 1 and noise can fall below 0;
                // unclamped, either could wrap around in the byte.
                const int value = RoundToInt(Clamp01(paintAt(point)) * 255.0f);
                texels[(variant * Side + y) * Side + x] = static_cast<std::uint8_t>(value);
            }
        }
    }
    return texels;
}

} // namespace Marovane::Painting
