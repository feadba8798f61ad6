/*
 * Fits a 3D renderer to an interface rectangle through shader properties, leaving the transform
 * alone. Enabling or resizing runs ForceUpdateBounds, which asks the subclass for the model's
 * bounds and fitted size and writes the result to the renderer. The base late update works out
 * fade and mask cut from the parents and passes on changes. While enabled, the graphic is also
 * registered with a raycaster above it, if there is one.
 */
#include "game/widgets/space/Graphic3D.h"

#include "engine/base/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Marovane::UI {
namespace {

const PropertyId opacityId = "_Opacity";

} // namespace

void FadeRenderer(Renderer& renderer, float opacity) {
    renderer.SetEnabled(opacity > 0.0f);
    renderer.Properties().SetFloat(opacityId, opacity);
}

MaskedView MaskedViewOf(const RectTransform& rect) {
    MaskedView view;
    const Mask* mask = nullptr;
    // Opacities multiply, so two groups at 0.5 give 0.25; only the nearest enabled mask is kept.
    for (const GameObject* object = &rect.Owner(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            view.opacity *= group->Alpha();
        if (const auto* found = object->GetComponent<Mask>(); !mask && found && found->IsEnabled())
            mask = found;
    }
    if (!mask || view.opacity <= 0.0f)
        return view;

    const RectTransform& window = RectTransform::Require(mask->Owner());
    const auto corners = rect.WorldCorners();
    const Rect room = window.LocalRect();
    // In the mask's own space its edges are plain limits on x and y. Min and max are needed
    // because a rectangle turned half round swaps these corners.
    const Vec2 bottomLeft(window.InverseTransformPoint(corners[0]));
    const Vec2 topRight(window.InverseTransformPoint(corners[2]));
    const Vec2 low = glm::min(bottomLeft, topRight);
    const Vec2 high = glm::max(bottomLeft, topRight);
    // Touching from outside counts as outside. For a mask from -50 to 50, a span of 50 to 80 is
    // hidden, 40 to 60 is cut, and 0 to 50 is shown whole.
    if (glm::any(glm::greaterThanEqual(low, room.Max())) || glm::any(glm::lessThanEqual(high, room.Min())))
        view.opacity = 0.0f;
    else if (glm::any(glm::lessThan(low, room.Min())) || glm::any(glm::greaterThan(high, room.Max())))
        view.cutTo = window.WorldCorners();
    return view;
}

void ShowRenderer(Renderer& renderer, const MaskedView& view) {
    FadeRenderer(renderer, view.opacity);
    // Assigned even when empty, which clears an earlier cut.
    renderer.cutTo = view.cutTo;
}

void ScreenFade::Follow(Renderer& renderer, const RectTransform& rect) {
    // The stored view starts opaque and uncut, so a renderer that is fully visible at first is not
    // written to.
    const MaskedView view = MaskedViewOf(rect);
    if (std::exchange(shown, view) != view)
        ShowRenderer(renderer, view);
}

Vec2 FitSize(Vec2 proportions, Vec2 room, ScaleMode mode) {
    if (mode == ScaleMode::Stretch || proportions.x <= 0.0f || proportions.y <= 0.0f)
        return room;

    // Proportions 2 by 1 in a room of 100 by 100 give factors 50 and 100: Shrink makes 100 by 50,
    // Expand 200 by 100.
    const Vec2 factors = room / proportions;
    return proportions *
           (mode == ScaleMode::Shrink ? std::min(factors.x, factors.y) : std::max(factors.x, factors.y));
}

// Only a renderer added here is marked as managed, and only that one is destroyed with the
// graphic.
Renderer& Graphic3D::GetRenderer() {
    if (!renderer)
        renderer = Owner().GetComponent<Renderer>();
    if (!renderer) {
        renderer = &AddRenderer();
        isRendererManaged = true;
    }
    return *renderer;
}

void Graphic3D::ForceUpdateBounds() {
    Renderer& drawn = GetRenderer();
    const std::optional<Bounds> model = ModelBounds();
    if (!model)
        return drawn.ResetBounds();

    const Vec3 size = FittedSize(model->Size(), GetRect().Size());
    // Puts the middle where the pivot asks: a size of 200 by 100 with pivot (0, 1) moves it by
    // (100, -50).
    const Vec3 center = model->center - Vec3(Vec2(size) * (GetRect().Pivot() - 0.5f), 0.0f);
    drawn.SetLocalBounds(Bounds::FromSize(center, size));

    Vec4 scale(1.0f, 1.0f, 1.0f, 0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (model->extents[axis] > 0.0f)
            scale[axis] = size[axis] / model->Size()[axis];
    }

    // On the renderer, these outlast any change of its materials.
    PropertyBlock& properties = drawn.Properties();
    properties.SetVector("_Scale", scale);
    properties.SetVector("_Position", Vec4(center, 0.0f));
    properties.SetFloat("_Seed", static_cast<float>(seed));
    ApplyAdditionalProperties(properties, *model);
}

// Needs a renderer, so call it only after CanRaycast has said yes.
GraphicRaycastTarget Graphic3D::Target() const {
    const Bounds bounds = renderer->WorldBounds();
    return {bounds.center, GetTransform().Forward(), GetTransform().Up(), Vec2(bounds.extents)};
}

bool Graphic3D::CanRaycast() const {
    return renderer && IsRaycastTarget() && CanvasGroup::AllAbove(Owner(), &CanvasGroup::BlocksRaycasts);
}

void Graphic3D::SetOverrideMaterial(const Material& material) {
    // Remembered only the first time, so a second override does not replace the original.
    if (!sharedMat)
        sharedMat = GetRenderer().SharedMaterial();
    if (const auto own = GetRenderer().OwnMaterial())
        own->CopyPropertiesFrom(material);
}

void Graphic3D::ClearOverrideMaterial() {
    if (sharedMat)
        SetOverrideMaterial(*sharedMat);
}

void Graphic3D::OnLateUpdate() {
    if (renderer)
        fade.Follow(*renderer, GetRect());
}

void Graphic3D::OnEnable() {
    // A stream of their own, so that showing a screen changes nothing that the shared one decides.
    static Random seeds(0x3D6A);
    // Chosen before ForceUpdateBounds, which writes it out.
    seed = seeds.Range(0, 999'999'999);
    Graphic::OnEnable();
    ForceUpdateBounds();

    // What is not opaque is drawn over its screen's canvas, and under the screens above, as the canvas's own
    // graphics are.
    GetRenderer().sortingHost = Canvas::Of(Owner());

    raycaster = Owner().GetComponentInParent<I3DGraphicRaycaster>();
    if (raycaster)
        raycaster->AddGraphic(*this);
}

void Graphic3D::OnDisable() {
    if (raycaster)
        raycaster->RemoveGraphic(*this);
    // Checks the handle, as GetRenderer could add a renderer here.
    if (renderer)
        renderer->ResetBounds();
    Graphic::OnDisable();
}

void Graphic3D::OnDestroy() {
    if (renderer && isRendererManaged)
        renderer->Destroy();
}

} // namespace Marovane::UI
