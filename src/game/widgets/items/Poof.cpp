/*
 * Runs a puff by a progress from 0 to 1, where 1 is both the end and the idle, unseen state. Play
 * restarts it, and updates carry it on in unscaled time.
 */
#include "game/widgets/items/Poof.h"

#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/Graphic.h"

namespace Marovane::UI {

void Poof::Describe(TypeBuilder<Poof>& type) {
    type.Field("duration", &Poof::duration).Range(0.01f, 10.0f);
    type.Field("scale", &Poof::scale);
}

void Poof::Play() {
    ShowAt(0.0f);
}

void Poof::PlayCopy() const {
    const auto* screen = Owner().GetComponentInParent<Canvas>();
    if (!screen)
        return;

    Poof& copy = Instantiate(*this);
    copy.Owner().SetParent(&screen->Owner(), Keep::Local);
    // Set after the parent, since Keep::Local would carry the old local position over to the new
    // one.
    copy.GetTransform().SetPosition(GetTransform().Position());
    copy.destroysWhenDone = true;
    // Last, because a copy left at a progress of 1 would be destroyed by its next update.
    copy.Play();
}

void Poof::OnDisable() {
    if (destroysWhenDone)
        Owner().Destroy();
}

void Poof::OnUpdate() {
    if (progress < 1.0f)
        ShowAt(std::min(progress + Time::UnscaledDelta() / duration, 1.0f));
    else if (destroysWhenDone)
        Owner().Destroy();
}

void Poof::ShowAt(float newProgress) {
    progress = newProgress;

    const float remaining = 1.0f - progress;
    // Swells fast, then slows: halfway, 0.25 of the starting size remains in the mix, giving 1.1
    // between 0.5 and 1.3.
    GetTransform().SetLocalScale(Vec3(Lerp(scale.y, scale.x, remaining * remaining)));

    auto& graphic = Owner().RequireComponent<Graphic>();
    graphic.SetAlpha(remaining);
    graphic.SetEnabled(remaining > 0.0f);
}

void PoofFlowComponent::Describe(TypeBuilder<PoofFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("trigger", &PoofFlowComponent::trigger).Required();
}

void PoofFlowComponent::OnInit() {
    if (!std::exchange(initialized, true))
        GetShared<Event<>>(trigger)->Add(&Owner().RequireComponent<Poof>(), &Poof::Play);
}

} // namespace Marovane::UI
