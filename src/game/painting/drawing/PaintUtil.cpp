/*
 * Packs a paint into the forms that the shaders and maps take: one matrix, or a texel for each of
 * the two maps.
 */
#include "game/painting/drawing/PaintUtil.h"

#include <cmath>

namespace Marovane::Painting::PaintUtil {
namespace {

std::uint8_t ToByte(float channel) {
    // 0.5 becomes 127.5 and is cut to 127; 1.01 becomes 257 and wraps to 1.
    const float scaled = channel * 255.0f;
    // A float outside the integer's range has no defined conversion; it gives 0, as does NaN.
    const bool fitsAnInteger = std::abs(scaled) < 0x1p31f;
    return fitsAnInteger ? static_cast<std::uint8_t>(static_cast<std::int32_t>(scaled)) : 0;
}

} // namespace

Mat4 ColorToShaderMatrix(const BlitColor& color) {
    // glm takes columns, so the transpose turns them into rows.
    return glm::transpose(Mat4(Vec4(color.r, color.g, color.b, color.a),
                               Vec4(color.fill, color.wetness, 0.0f, 0.0f), Vec4(0.0f), Vec4(0.0f)));
}

Color32 ConvertBlitColorToColor32(const BlitColor& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color32 ConvertBlitColorFillWetnessToColor32(const BlitColor& color) {
    return {ToByte(color.fill), ToByte(color.wetness), 255, ToByte(color.a)};
}

} // namespace Marovane::Painting::PaintUtil
