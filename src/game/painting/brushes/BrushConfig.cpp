/*
 * Describes the authored settings of a brush and converts them into what painting uses. Sizes and
 * colours are adjusted by ClampSize and AdjustColor, StampSettings rescales the stamp values into
 * generator settings, and CreateInstance picks the kind of brush from a tag on the shader. These
 * methods are const and work from the config's fields alone, so one config can serve several brush
 * instances.
 */
#include "game/painting/brushes/BrushConfig.h"

#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/painting/brushes/BrushAudio.h"
#include "game/painting/drawing/SmudgeBrushInstance.h"
#include "game/painting/drawing/StampBrushInstance.h"

namespace Marovane::Painting {

void OpacityConfig::Describe(TypeBuilder<OpacityConfig>& type) {
    type.Field("opacityMultiplier", &OpacityConfig::opacityMultiplier).Range(0.0f, 1.0f);
    type.Field("hardness", &OpacityConfig::hardness).Range(0.0f, 1.0f);
    type.Field("cutoff", &OpacityConfig::cutoff).Range(0.0f, 1.0f);
    type.Field("flow", &OpacityConfig::flow).Range(0.0f, 1.0f);
    type.Field("blendMode", &OpacityConfig::blendMode);
    type.Field("enlightenAmount", &OpacityConfig::enlightenAmount).Range(0.0f, 1.0f);
}

void StampConfig::Describe(TypeBuilder<StampConfig>& type) {
    type.Field("strokeSkipInitialPoint", &StampConfig::strokeSkipInitialPoint);
    type.Field("followPath", &StampConfig::followPath);
    type.Field("timeStampInterval", &StampConfig::timeStampInterval);
    type.Field("strokeStampInterval", &StampConfig::strokeStampInterval);
    type.Field("offsetJitter", &StampConfig::offsetJitter);
    type.Field("distanceJitter", &StampConfig::distanceJitter);
    type.Field("sizeJitter", &StampConfig::sizeJitter);
    type.Field("angleJitter", &StampConfig::angleJitter);
}

void BrushConfig::Describe(TypeBuilder<BrushConfig>& type) {
    type.Field("id", &BrushConfig::id).Required();
    type.Field("shader", &BrushConfig::shader).Required();
    type.Field("fill", &BrushConfig::fill).Range(0.0f, 1.0f);
    type.Field("wetness", &BrushConfig::wetness).Range(0.0f, 1.0f);
    type.Field("patternTexture", &BrushConfig::patternTexture);
    type.Field("patternConfig", &BrushConfig::patternConfig);
    type.Field("stampConfig", &BrushConfig::stampConfig);
    type.Field("brushSizeLimits", &BrushConfig::brushSizeLimits);
    type.Field("usePenPressure", &BrushConfig::usePenPressure);
    type.Field("penPressureMinSize", &BrushConfig::penPressureMinSize).Range(0.0f, 1.0f);
    type.Field("iconImage", &BrushConfig::iconImage);
    type.Field("brushAudio", &BrushConfig::brushAudio);
}

float BrushConfig::ClampSize(float size) const {
    // The limits are in hundredths of a canvas unit while `size` is in whole units. With the
    // default limits of 1 and 20, the result stays within 0.01 to 0.2, so a size of 0.5 becomes
    // 0.2.
    const float smallest = brushSizeLimits.Min() / 100.0f;
    const float largest = brushSizeLimits.Max() / 100.0f;
    return size < smallest ? smallest : std::min(size, largest);
}

BlitColor BrushConfig::AdjustColor(const BlitColor& color) const {
    if (!patternConfig.IsMultiply())
        return color;

    // Each channel moves the same share of its way to 1. With an amount of 0.25, a channel of 0.4
    // becomes 0.25 + 0.4 * 0.75 = 0.55, while 1 stays 1. Alpha, fill and wetness pass through
    // unchanged.
    const float white = patternConfig.enlightenAmount;
    const auto thin = [white](float channel) { return white + channel * (1.0f - white); };
    return {thin(color.r), thin(color.g), thin(color.b), color.a, color.fill, color.wetness};
}

StampGeneratorSettings BrushConfig::StampSettings() const {
    // The offset and angle pairs are a start and a width, not two ends. An offsetJitter of 0.5
    // gives {-0.5, 1.0}, which spans -0.5 to 0.5; an angleJitter of 10 gives {-10, 10}, which
    // spans -10 to 0 and so turns one way only.
    return {
        .stampInterval = stampConfig.strokeStampInterval / 1000.0f,
        .stampTimeInterval = stampConfig.timeStampInterval,
        .skipInitialPoint = stampConfig.strokeSkipInitialPoint,
        .offsetJitter = {-stampConfig.offsetJitter, 2.0f * stampConfig.offsetJitter},
        .sizeJitter = {0.0f, stampConfig.sizeJitter},
        .angleJitter = {-stampConfig.angleJitter, stampConfig.angleJitter},
        .distanceJitter = {0.0f, stampConfig.distanceJitter},
        .followPath = stampConfig.followPath,
        .patternTexture = patternTexture,
    };
}

std::unique_ptr<IBrush> BrushConfig::CreateInstance() const {
    // This check comes first because the tag below is read through the shader.
    if (!shader)
        throw std::invalid_argument(fmt::format("The brush {} has no shader", Name()));

    const std::string_view mode = shader->PassTag(0, "PaintMode");
    if (mode == "Smudge")
        return std::make_unique<SmudgeBrushInstance>(*this);

    // An unknown or absent tag is only reported: the brush is still made, as a stamp brush.
    if (mode != "Stamp") {
        Log::Warning("Shader {} is not configured to be used for painting. PaintMode Tag = '{}'",
                     shader->Name(), mode);
    }
    return std::make_unique<StampBrushInstance>(*this);
}

void BrushConfigCollection::Describe(TypeBuilder<BrushConfigCollection>& type) {
    type.Field("brushes", &BrushConfigCollection::brushes);
}

} // namespace Marovane::Painting
