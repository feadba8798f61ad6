#pragma once

#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "game/contracts/painting/BlitColor.h"
#include "game/contracts/painting/PaintIds.h"
#include "game/painting/stamping/StampGeneratorSettings.h"

#include <map>
#include <span>
#include <stdexcept>

namespace Marovane::Painting {

class BrushAudio;
class IBrush;

enum class BrushBlendMode {
    Normal,
    Multiply, ///< A glaze: it darkens what lies under it.
};

/// How much paint a brush lays down.
struct OpacityConfig {
    float opacityMultiplier = 1.0f; ///< The most that one stroke covers, however often it crosses itself.
    float hardness = 1.0f;          ///< The share of the radius beyond which a stamp fades out.
    float cutoff = 0.0f;            ///< Whatever is fainter in the tip does not print.
    float flow = 0.0f;              ///< The share of the remaining gap that one stamp covers.
    BrushBlendMode blendMode = BrushBlendMode::Normal;
    float enlightenAmount = 0.0f; ///< How far a glaze's colour is thinned towards white.

    static void Describe(TypeBuilder<OpacityConfig>& type);

    bool IsMultiply() const { return blendMode == BrushBlendMode::Multiply; }
};

/// Where a brush prints. Changing any of this changes every stored painting that used the brush.
struct StampConfig {
    bool strokeSkipInitialPoint = false;
    bool followPath = false;
    float timeStampInterval = 0.0f;   ///< Seconds between the prints of a resting brush; 0 for none.
    float strokeStampInterval = 2.0f; ///< Prints lie 0.24 x this x tan(half the field of view) radii apart.
    float offsetJitter = 0.0f;        ///< To either side of the stroke.
    float distanceJitter = 0.0f;      ///< The largest share by which an interval grows.
    float sizeJitter = 0.0f;          ///< The largest share by which a print grows.
    float angleJitter = 0.0f;         ///< Degrees, clockwise only.

    static void Describe(TypeBuilder<StampConfig>& type);
};

/// An authored brush.
class BrushConfig : public Asset {
public:
    std::uint32_t id = 0;
    Ref<Shader> shader;   ///< The tag "PaintMode" of its first pass says which kind of brush it makes.
    float fill = 0.0f;    ///< How thick the paint stands.
    float wetness = 0.0f; ///< How much it shines.
    PatternTexture patternTexture;
    OpacityConfig patternConfig;
    StampConfig stampConfig;
    RangeFloat brushSizeLimits{1.0f, 20.0f}; ///< Of the radius, in hundredths of a canvas unit.
    bool usePenPressure = true;
    float penPressureMinSize = 0.5f; ///< The share of the size that is left without pressure.
    Ref<Sprite> iconImage;
    Ref<BrushAudio> brushAudio;

    static void Describe(TypeBuilder<BrushConfig>& type);

    BrushId Id() const { return BrushId(id); }

    /// Brings a radius in canvas units within the limits.
    float ClampSize(float size) const;

    /// The colour that goes into the stream when the player has picked `color`.
    BlitColor AdjustColor(const BlitColor& color) const;

    /// Draws from a copy, leaving the caller's generator where it is.
    int RandomPatternIndex(XorshiftRandom random) const { return patternTexture.RandomIndex(random); }

    StampGeneratorSettings StampSettings() const;
    std::unique_ptr<IBrush> CreateInstance() const;
};

using BrushList = std::span<const Ref<BrushConfig>>;

/// Every brush that a stored painting may name.
class BrushConfigCollection : public Asset {
public:
    std::vector<Ref<BrushConfig>> brushes;

    static void Describe(TypeBuilder<BrushConfigCollection>& type);

    BrushList Brushes() const { return brushes; }
};

/// What `make` gives for each brush, by its id. Throws std::invalid_argument when two have one id.
template<class Make>
auto MapByBrushId(BrushList brushes, Make make) {
    std::map<BrushId, std::decay_t<std::invoke_result_t<Make, const Ref<BrushConfig>&>>> map;
    for (const Ref<BrushConfig>& brush : brushes) {
        if (!map.emplace(brush->Id(), make(brush)).second)
            throw std::invalid_argument(fmt::format("Two brushes have the id {}", brush->Id()));
    }
    return map;
}

} // namespace Marovane::Painting
