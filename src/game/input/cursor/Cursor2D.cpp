/*
 * Shows a textured cursor at a screen position while it is enabled and nothing blocks it. Enable,
 * Disable, Block and Unblock change one of the two conditions and leave it to Refresh to switch
 * the render pass.
 */
#include "game/input/cursor/Cursor2D.h"

#include "engine/base/Rotation.h"

namespace Marovane::InputManagement {

void Cursor2D::Enable() {
    enabled = true;
    Refresh();
}

void Cursor2D::Disable() {
    enabled = false;
    Refresh();
}

void Cursor2D::Move(Vec2 newPosition) {
    position = newPosition;
    if (enabled)
        cursor.SetTransform(LocalToWorld());
}

void Cursor2D::Block() {
    ++blocked;
    Refresh();
}

void Cursor2D::Unblock() {
    --blocked;
    Refresh();
}

// The render pass is touched only on a change, since another cursor may be using it.
void Cursor2D::Refresh() {
    // After two calls of Block, one Unblock leaves the count at 1 and the cursor hidden; the
    // second brings it back if it is enabled.
    const bool shouldShow = enabled && blocked <= 0;
    if (shouldShow == isActive)
        return;

    isActive = shouldShow;
    if (!isActive) {
        cursor.Disable();
        return;
    }

    cursor.SetMode(mode);
    cursor.SetTexture(cursorTexture);
    cursor.SetTransform(LocalToWorld());
    cursor.Enable();
}

Mat4 Cursor2D::LocalToWorld() const {
    const Ray ray = viewport->ViewportPointToRay(viewport->ScreenToViewportPoint(position));
    return Placement{ray.PointAt(drawPlane), viewport->Rotation(), Vec3(size, 1.0f)}.ToMatrix();
}

} // namespace Marovane::InputManagement
