/*
 * Describes one fixed camera straight in front of the origin, as shader properties and as
 * matrices. Both use ViewDistance, so the two agree on where the camera is.
 */
#include "game/widgets/items/CanvasView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Marovane::UI {
namespace {

constexpr float ViewDistance = 5.0f;

} // namespace

PropertyBlock PaintFaceOn() {
    PropertyBlock block;
    block.SetFloat("_TrueColor", 1.0f);
    block.SetVector("_CameraPosition", {0.0f, 0.0f, -ViewDistance, 1.0f});
    return block;
}

void LookFaceOn(CommandBuffer& commands, Vec2 halfSize) {
    // Moves the scene 5 along z and then mirrors z, so the origin lands at -5, midway to the far
    // plane at 10.
    const Mat4 view = glm::translate(glm::scale(Mat4(1.0f), {1.0f, 1.0f, -1.0f}), {0.0f, 0.0f, ViewDistance});
    commands.SetViewProjection(
        view, glm::orthoRH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, 0.1f, 2.0f * ViewDistance));
}

} // namespace Marovane::UI
