#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/PropertyBlock.h"
#include "game/contracts/painting/BlitColor.h"

/// What the brushes and the paint shaders say to each other.
namespace Marovane::Painting::PaintUtil {

inline const PropertyId ShaderId_MainTex{"_MainTex"};
inline const PropertyId ShaderId_MainTex2{"_MainTex2"};
inline const PropertyId ShaderId_MainTex2_FW{"_MainTex2_FW"};
inline const PropertyId ShaderId_Shell{"_Shell"};
inline const PropertyId ShaderId_MainTex_RGBA{"_MainTex_RGBA"};
inline const PropertyId ShaderId_MainTex_FW{"_MainTex_FW"};
inline const PropertyId ShaderId_MainTex_RGBA_Buf{"_MainTex_RGBA_Buf"};
inline const PropertyId ShaderId_MainTex_FW_Buf{"_MainTex_FW_Buf"};
inline const PropertyId ShaderId_BufferTex_RGBA{"_BufferTex_RGBA"};
inline const PropertyId ShaderId_BufferTex_FW{"_BufferTex_FW"};
inline const PropertyId ShaderId_Projection{"_Projection"};
inline const PropertyId ShaderId_ProjectionPatternColor{"_ProjectionPatternColor"};
inline const PropertyId ShaderId_ProjectionCount{"_ProjectionCount"};
inline const PropertyId ShaderId_ProjectionPatterns{"_ProjectionPatterns"};
inline const PropertyId ShaderId_PreviousPatternIndex{"_PreviousPatternIndex"};
inline const PropertyId ShaderId_Opacity{"_Opacity"};
inline const PropertyId ShaderId_Hardness{"_Hardness"};
inline const PropertyId ShaderId_Cutoff{"_Cutoff"};
inline const PropertyId ShaderId_Fill{"_Fill"};
inline const PropertyId ShaderId_Wetness{"_Wetness"};

/// Row 0 is the colour, row 1 fill and wetness.
Mat4 ColorToShaderMatrix(const BlitColor& color);

/// A paint as a texel of an RGBA map, and of an FW map. Channels are truncated, and wrap beyond 0 to 1.
Color32 ConvertBlitColorToColor32(const BlitColor& color);
Color32 ConvertBlitColorFillWetnessToColor32(const BlitColor& color);

} // namespace Marovane::Painting::PaintUtil
