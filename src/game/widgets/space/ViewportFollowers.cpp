/*
 * Keeps objects in step with the view they belong to. ViewportCanvas works by events, refitting
 * when its parent changes or is resized, while the other two copy a viewport's pose on every
 * update.
 */
#include "game/widgets/space/ViewportFollowers.h"

namespace Marovane::UI {

void ViewportCanvas::OnParentChanged() {
    // The former parent is dropped before the new one is added. OnEnable comes through here too,
    // so enabling again under the same parent does not subscribe twice.
    if (const auto former = std::exchange(parentRect, RectTransform::Of(Owner().Parent())))
        former->onResized.RemoveAllOf(*this);
    if (!parentRect)
        return;

    parentRect->onResized.Add(this, &ViewportCanvas::Fit);
    Fit();
}

void ViewportCanvas::Fit() {
    const Vec2 room = parentRect->Size();
    const bool standsUp = room.y > room.x && uprightArea.x > 0.0f && uprightArea.y > 0.0f;
    const Vec2 kept = standsUp ? uprightArea : referenceArea;
    // The smaller ratio keeps the whole area visible: 1280 x 720 in a room of 720 x 1280 gives
    // 0.5625.
    const float scale = std::min(room.x / kept.x, room.y / kept.y);
    // A parent without width or height would otherwise lead to a division by zero below.
    if (scale <= 0.0f)
        return;

    RectTransform& rect = RectTransform::Require(Owner());
    rect.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition3D(Vec3(0.0f));
    rect.SetLocalRotation(noRotation);
    rect.SetLocalScale(Vec3(scale));
    // With anchors at the parent's corners, the delta is added to the parent's size. The rectangle
    // becomes room / scale, which the scale brings back to exactly the room.
    rect.SetSizeDelta(room / scale - room);
}

void ViewportCanvas::Describe(TypeBuilder<ViewportCanvas>& type) {
    type.Field("uprightArea", &ViewportCanvas::uprightArea);
}

void ViewportAttached::OnLateUpdate() {
    if (target)
        GetTransform().SetPositionAndRotation(target->ViewportPointToRay(viewportPosition).PointAt(offset),
                                              target->Rotation());
}

void ViewportAttached::Describe(TypeBuilder<ViewportAttached>& type) {
    type.Field("target", &ViewportAttached::target);
    type.Field("viewportPosition", &ViewportAttached::viewportPosition);
    type.Field("offset", &ViewportAttached::offset);
}

void UILightingTranslation::OnUpdate() {
    // The offset is added angle by angle to the view's Euler angles, not composed as a second
    // rotation.
    GetTransform().SetPositionAndRotation(viewport->Position(),
                                          FromEuler(ToEuler(viewport->Rotation()) + rotationOffset));
}

void UILightingTranslation::Describe(TypeBuilder<UILightingTranslation>& type) {
    type.Field("rotationOffset", &UILightingTranslation::rotationOffset);
}

} // namespace Marovane::UI
