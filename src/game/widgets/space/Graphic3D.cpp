#include "game/widgets/space/Graphic3D.h"

#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"

namespace Marovane::UI {

Vec2 FitSize(Vec2 proportions, Vec2 room, ScaleMode mode) {
    if (mode == ScaleMode::Stretch || proportions.x <= 0.0f || proportions.y <= 0.0f)
        return room;

    const Vec2 factors = room / proportions;
    return proportions *
           (mode == ScaleMode::Shrink ? std::min(factors.x, factors.y) : std::max(factors.x, factors.y));
}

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

GraphicRaycastTarget Graphic3D::Target() const {
    const Bounds bounds = renderer->WorldBounds();
    return {bounds.center, GetTransform().Forward(), GetTransform().Up(), Vec2(bounds.extents)};
}

bool Graphic3D::CanRaycast() const {
    return renderer && IsRaycastTarget() && CanvasGroup::AllAbove(Owner(), &CanvasGroup::BlocksRaycasts);
}

void Graphic3D::SetOverrideMaterial(const Material& material) {
    if (!sharedMat)
        sharedMat = GetRenderer().SharedMaterial();
    if (const auto own = GetRenderer().OwnMaterial())
        own->CopyPropertiesFrom(material);
}

void Graphic3D::ClearOverrideMaterial() {
    if (sharedMat)
        SetOverrideMaterial(*sharedMat);
}

void Graphic3D::OnEnable() {
    seed = Random::Shared().Range(0, 999'999'999);
    Graphic::OnEnable();
    ForceUpdateBounds();

    raycaster = Owner().GetComponentInParent<I3DGraphicRaycaster>();
    if (raycaster)
        raycaster->AddGraphic(*this);
}

void Graphic3D::OnDisable() {
    if (raycaster)
        raycaster->RemoveGraphic(*this);
    if (renderer)
        renderer->ResetBounds();
    Graphic::OnDisable();
}

void Graphic3D::OnDestroy() {
    if (renderer && isRendererManaged)
        renderer->Destroy();
}

} // namespace Marovane::UI
