/*
 * Keeps the latest transform and texture at all times and hands them to the render pass only while
 * the cursor is enabled.
 */
#include "game/input/cursor/Cursor3D.h"

#include "game/input/cursor/ScreenCursor.h"

namespace Marovane::InputManagement {

Cursor3D::~Cursor3D() {
    // The destructor's body runs before the members go, so Disable can still be called on this
    // cursor here.
    ScreenCursor::Pop(*this);
}

void Cursor3D::Enable() {
    enabled = true;
    cursor.Enable();
    cursor.SetTransform(cachedLocalToWorld);
    cursor.SetMode(mode);
    cursor.SetTexture(cachedTexture);
}

void Cursor3D::Disable() {
    enabled = false;
    cursor.Disable();
}

void Cursor3D::SetTexture(Ref<Texture> texture) {
    cachedTexture = std::move(texture);
    if (enabled)
        cursor.SetTexture(cachedTexture);
}

void Cursor3D::Move(const Mat4& localToWorld) {
    cachedLocalToWorld = localToWorld;
    if (enabled)
        cursor.SetTransform(localToWorld);
}

} // namespace Marovane::InputManagement
