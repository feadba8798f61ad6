/*
 * Turns a painted input into a print position, and that position into a ray in the canvas's space.
 */
#include "game/painting/stamping/StampInput.h"

#include <algorithm>

namespace Marovane::Painting {

StampInput StampInput::At(const PaintInput& input) {
    return {
        .localViewMatrix = input.localViewMatrix,
        .projectionMatrix = input.projectionMatrix,
        .isPressed = input.isPressed,
        .position = input.point,
        .size = input.size,
        .color = input.color,
        .brushId = input.brushId,
    };
}

Ray StampInput::LocalRay() const {
    // A stored projection has no true near plane, so only its two focal lengths are used.
    const Vec2 focalLength(projectionMatrix[0][0], projectionMatrix[1][1]);
    // Width over height. x counts in view heights around a centre of 0.5: with aspect 2, x = 1.5
    // becomes 1.0 / 2 + 0.5 = 1, the right edge.
    const float aspect = focalLength.y / focalLength.x;
    const Vec2 viewportPoint(std::clamp((position.x - 0.5f) / aspect + 0.5f, 0.0f, 1.0f),
                             std::clamp(position.y, 0.0f, 1.0f));

    // With w at 0 the matrix turns the direction without adding the camera's position.
    const Vec4 directionInView((2.0f * viewportPoint - 1.0f) / focalLength, -1.0f, 0.0f);
    return {Vec3(localViewMatrix[3]), Normalized(Vec3(localViewMatrix * directionInView))};
}

} // namespace Marovane::Painting
