#pragma once

#include "engine/base/Math.h"
#include "game/contracts/painting/BlitColor.h"
#include "game/contracts/painting/PaintIds.h"

namespace Marovane {

/// One print of a brush on a canvas mesh, in the canvas's own space.
struct CanvasStamp {
    bool isPressed = false; ///< False for a hovering pointer and for the end of a stroke.
    bool isValid = false;
    Vec3 point{0.0f};
    Quat angle{0.0f, 0.0f, 0.0f, 0.0f}; ///< Its z axis points into the surface. All zero off the canvas.
    Vec3 bounds{0.0f};                  ///< Half extents.
    int patternIndex = 0;
    BlitColor color;
    BrushId brushId;

    /// Packs point, angle and bounds into the first three columns.
    Mat4 ToTavrinMatrix(bool includePatternIndex) const {
        const float pattern = includePatternIndex ? static_cast<float>(patternIndex) : 0.0f;
        return Mat4(Vec4(point, 0.0f), Vec4(angle.x, angle.y, angle.z, angle.w), Vec4(bounds, pattern),
                    Vec4(0.0f));
    }

    /// The same vectors as rows, which is how the brush shaders read them.
    Mat4 ToShaderMatrix() const { return glm::transpose(ToTavrinMatrix(true)); }
};

} // namespace Marovane
