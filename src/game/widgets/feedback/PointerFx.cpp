/*
 * Changes the scale, object, material and colour of 3D objects while a pointer presses or hovers,
 * and puts them back afterwards. The start values are kept first, as they are what letting go
 * restores. SetEngaged makes the instant swaps and sets the clock to 0; the updates then derive
 * the scale, and for a hover also the position, from that clock.
 */
#include "game/widgets/feedback/PointerFx.h"

#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"

namespace Marovane::UI {
namespace {

// The share is not capped: it passes 1 when the time is up, and is infinite for a duration of 0 or
// before the first SetEngaged. Whatever takes it has to cope with that, as Clamp01 does for the
// way back of a hover.
float ShareOf(float elapsed, float duration) {
    return duration > 0.0f ? elapsed / duration : infinity;
}

} // namespace

void PointerFx::OnStart() {
    startScale = OrOwner(scaleTarget).GetTransform().LocalScale();
    if (replacesMaterial)
        baseMaterial = OrOwner(materialTarget).RequireComponent<Renderer>().SharedMaterial();
}

void PointerFx::OnUpdate() {
    timePassed += Time::Delta();
    const float share = ShareOf(timePassed, scaleTime);

    // The way out blends from the fixed start scale and so runs evenly: with a scale value of 1.2
    // and half the time gone, the factor is 1.1. The way back blends from the present scale, so it
    // starts wherever the way out had come to and eases out. The scale is written in each update,
    // even with `scales` off, so other code cannot hold a different one on this target.
    Transform& target = OrOwner(scaleTarget).GetTransform();
    if (scales && isEngaged)
        target.SetLocalScale(Lerp(startScale, startScale * scaleValue, share));
    else
        target.SetLocalScale(Lerp(target.LocalScale(), startScale, share));
}

void PointerFx::SetEngaged(bool engaged) {
    isEngaged = engaged;
    timePassed = 0.0f;

    if (replacesObject) {
        OrOwner(baseObject).SetActive(!engaged);
        if (replacement)
            replacement->SetActive(engaged);
    }
    if (replacesMaterial)
        OrOwner(materialTarget)
            .RequireComponent<Renderer>()
            .SetSharedMaterial(engaged ? material : baseMaterial);
    if (!recolors)
        return;

    // The colour is an override in the renderer's properties, so letting go removes it and no
    // earlier colour has to be kept.
    PropertyBlock& properties = OrOwner(colorTarget).RequireComponent<Renderer>().Properties();
    if (engaged)
        properties.SetColor("_BaseColor", colorValue);
    else
        properties.Remove("_BaseColor");
}

// The definition can stay in this source file because both subclasses that instantiate it are
// described here. The prefix is joined to each name, so "click" gives "clickScale" and "hover"
// gives "hoverScale"; changing a suffix renames the field for both.
template<class Self>
void PointerFx::DescribeAs(TypeBuilder<Self>& type, const std::string& prefix) {
    type.Field(prefix + "Scale", &PointerFx::scales);
    type.Field(prefix + "ScaleValue", &PointerFx::scaleValue);
    type.Field(prefix + "ScaleTime", &PointerFx::scaleTime);
    type.Field(prefix + "ScaleTarget", &PointerFx::scaleTarget);
    type.Field(prefix + "GOReplace", &PointerFx::replacesObject);
    type.Field(prefix + "BaseObj", &PointerFx::baseObject);
    type.Field(prefix + "Object", &PointerFx::replacement);
    type.Field(prefix + "MatReplace", &PointerFx::replacesMaterial);
    type.Field(prefix + "MatTarget", &PointerFx::materialTarget);
    type.Field(prefix + "Mat", &PointerFx::material);
    type.Field(prefix + "Color", &PointerFx::recolors);
    type.Field(prefix + "ColorValue", &PointerFx::colorValue);
    type.Field(prefix + "ColorTarget", &PointerFx::colorTarget);
}

void PointerDownFx::OnPointerDown() {
    SetEngaged(true);
    // The animator is used without a check, so it must be given wherever `clickAnim` is on.
    if (clickAnim)
        clickAnimator->SetTrigger(clickAnimTrigger);
}

void PointerDownFx::Describe(TypeBuilder<PointerDownFx>& type) {
    DescribeAs(type, "click");
    type.Field("clickAnim", &PointerDownFx::clickAnim);
    type.Field("clickAnimTrigger", &PointerDownFx::clickAnimTrigger);
    type.Field("clickAnimator", &PointerDownFx::clickAnimator);
    type.Method("OnPointerDown", &PointerDownFx::OnPointerDown);
    type.Method("OnPointerUp", &PointerDownFx::OnPointerUp);
}

void PointerEnterFx::OnStart() {
    // The base goes first because it fills the start scale that is logged below.
    PointerFx::OnStart();
    startPosition = OrOwner(hoverAnimTarget).GetTransform().LocalPosition();
    Log::Info("({:.2f}, {:.2f}, {:.2f})", startScale.x, startScale.y, startScale.z);
}

void PointerEnterFx::OnPointerEnter() {
    Log::Info("pointer has entered{}", Owner().Name());
    SetEngaged(true);
}

void PointerEnterFx::OnUpdate() {
    PointerFx::OnUpdate();
    if (!hoverAnim)
        return;

    // The way back begins at the full offset, however far the way out had come.
    const float share = ShareOf(timePassed, hoverAnimDuration);
    // After an exit, a quarter of the duration gives a reach of 0.75. Before the first hover the
    // share is infinite and the reach 0, which leaves the target at its start position.
    const float reach = isEngaged ? hoverAnimCurve.Evaluate(share) : 1.0f - Clamp01(share);
    OrOwner(hoverAnimTarget).GetTransform().SetLocalPosition(startPosition + hoverAnimOffset * reach);
}

void PointerEnterFx::Describe(TypeBuilder<PointerEnterFx>& type) {
    DescribeAs(type, "hover");
    type.Field("hoverAnim", &PointerEnterFx::hoverAnim);
    type.Field("hoverAnimOffset", &PointerEnterFx::hoverAnimOffset);
    type.Field("hoverAnimDuration", &PointerEnterFx::hoverAnimDuration);
    type.Field("hoverAnimCurve", &PointerEnterFx::hoverAnimCurve);
    type.Field("hoverAnimTarget", &PointerEnterFx::hoverAnimTarget);
    type.Method("OnPointerEnter", &PointerEnterFx::OnPointerEnter);
    type.Method("OnPointerExit", &PointerEnterFx::OnPointerExit);
}

} // namespace Marovane::UI
