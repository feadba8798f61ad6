/*
 * Fits a rectangle to the camera's view at a fixed distance and hangs each attached screen from
 * one of its own. Attach takes a rectangle from the idle ones or creates it, Detach gives it back,
 * and a refit in each camera phase keeps those in use in step with the view.
 */
#include "game/screens/MonoScreenspaceUIAnchorer.h"

#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"

namespace Marovane::UI {

void MonoScreenspaceUIAnchorer::Describe(TypeBuilder<MonoScreenspaceUIAnchorer>& type) {
    type.Field("distance", &MonoScreenspaceUIAnchorer::distance);
}

void MonoScreenspaceUIAnchorer::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IScreenspaceUIAnchorer>(this);
}

void MonoScreenspaceUIAnchorer::OnCreate() {
    camera = &Owner().RequireComponent<Camera>();
    FrameLoop::On(FramePhase::Cameras).Add(this, &MonoScreenspaceUIAnchorer::RefitAnchors);
}

void MonoScreenspaceUIAnchorer::Attach(IParentable& parentable) {
    if (Find(parentable) != attached.end())
        throw std::invalid_argument("The screen is attached already.");

    RectTransform& anchor = TakeAnchor();
    attached.push_back({&parentable, &anchor});
    // The new entry must be in the list by now, since the refit covers only attached anchors. The
    // screen then gets a parent that already has its final size.
    RefitAnchors();

    parentable.SetParent(&anchor);
    anchor.ForceUpdateLayout();
}

void MonoScreenspaceUIAnchorer::Detach(IParentable& parentable) {
    const auto found = Find(parentable);
    if (found == attached.end())
        return;

    // Saved before the erase, which invalidates `found`. The anchor object itself is kept for the
    // next screen.
    inactive.push_back(found->anchor);
    attached.erase(found);
    parentable.SetParent(nullptr);
}

auto MonoScreenspaceUIAnchorer::Find(const IParentable& parentable) -> std::vector<Attachment>::iterator {
    return std::ranges::find_if(attached,
                                [&](const Attachment& entry) { return entry.screen == &parentable; });
}

// A reused anchor keeps its name, centred anchors and scale, but its position and size may be
// stale until the next refit.
RectTransform& MonoScreenspaceUIAnchorer::TakeAnchor() {
    if (!inactive.empty()) {
        RectTransform& anchor = *inactive.back();
        inactive.pop_back();
        return anchor;
    }

    const std::string name = fmt::format("Anchor_{}", instantiated++);
    RectTransform& anchor = RectTransform::Require(GameObject::Create<RectTransform>(name, &Owner()));
    anchor.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    anchor.SetLocalScale(Vec3(CanvasScale));
    return anchor;
}

MonoScreenspaceUIAnchorer::Fit MonoScreenspaceUIAnchorer::FitToView() const {
    const FrustumPlanes view = FrustumPlanes::FromProjection(camera->ProjectionMatrix());
    // An inset of 100 in a window 2000 wide gives 0.05. With a view from -1 to 1, `right` becomes
    // 0.9, which the mirroring below turns into a left edge at -0.9. The lower bound of 1 prevents
    // a division by zero.
    const float insetShare = Window::SafeArea().Min().x / static_cast<float>(std::max(Window::Size().x, 1));
    const float right = view.right - (view.right - view.left) * insetShare;

    const Vec3 bottomLeft(view.left, view.bottom, -view.near);
    const Vec3 topRight(right, view.top, -view.near);
    const Vec3 center = glm::normalize(bottomLeft + topRight);
    // Stretches a corner's ray until it meets the plane that lies `distance` along `center`. The
    // division by CanvasScale then turns units into points: 8 units are 1600 points.
    const auto onPlane = [&](Vec3 corner) { return corner * (distance / glm::dot(center, corner)); };

    // Negating turns view space forward, and mirrors the cut from the right edge to the left.
    return {-center * distance, Vec2(onPlane(topRight) - onPlane(bottomLeft)) / CanvasScale};
}

void MonoScreenspaceUIAnchorer::RefitAnchors() {
    const Fit fit = FitToView();
    for (const Attachment& entry : attached) {
        if (entry.anchor->AnchoredPosition3D() != fit.position)
            entry.anchor->SetAnchoredPosition3D(fit.position);
        if (entry.anchor->SizeDelta() != fit.size)
            entry.anchor->SetSizeDelta(fit.size);
    }
}

} // namespace Marovane::UI
