/*
 * Turns the player's presence, the spotlight's focus and a quest's state into one glow intensity.
 * Region and focus changes switch the pulse through SetPulsing, OnUpdate works out each frame's
 * intensity, and Show writes it to the renderers.
 */
#include "game/world/effects/GenericRegionHighlightTable.h"

#include "engine/base/Time.h"

namespace Marovane::World {

void GenericRegionHighlightTable::OnCreate() {
    GenericRegionTrigger::OnCreate();
    // The material's own opacity is the shadow's full strength, and must be read before Show
    // scales it.
    startShadowIntensity = shadowRenderer->SharedMaterial()->GetColor("_BaseColor").a;
    Show(0.0f);
}

void GenericRegionHighlightTable::OnUpdate() {
    const bool isFocusedOn = spotlightFocus && spotlightFocus->IsFocusedOn();
    // Only a change of focus counts. Calling SetPulsing every frame would keep resetting
    // pulseStart and hold the curve at its beginning.
    if (std::exchange(wasFocusedOn, isFocusedOn) != isFocusedOn)
        SetPulsing(!isFocusedOn);

    // Runs after the focus check, so it overrides a pulse begun there. hasClicked is never
    // cleared, so the pulse stays off even if the quest moves on.
    if (quests->GetQuestState(questEntry->Id()) == highlightDisableState->State()) {
        SetPulsing(false);
        hasClicked = true;
    }

    // With a curveSpeed of 0.5, 3 s after the start gives 1.5, which wraps to the middle of the
    // curve.
    if (highlightActive)
        Show(ac.Evaluate(Repeat((Time::Now() - pulseStart) * curveSpeed, 1.0f)));
    else if (intensity > 0.0f)
        Show(MoveTowards(intensity, 0.0f, interpSpeed * Time::Delta()));
}

void GenericRegionHighlightTable::SetPulsing(bool isOn) {
    highlightActive = isOn && !hasClicked;
    pulseStart = Time::Now();
}

void GenericRegionHighlightTable::StopBlink() {
    highlightActive = false;
    Show(0.0f);
}

void GenericRegionHighlightTable::Show(float newIntensity) {
    intensity = newIntensity;
    shadowRenderer->Properties().SetColor("_BaseColor",
                                          Color::white.WithAlpha(startShadowIntensity * intensity));
    for (const Handle<Renderer>& renderer : renderers) {
        if (renderer)
            renderer->Properties().SetFloat("_AnimatedIntensity", intensity);
    }
}

void GenericRegionHighlightTable::Describe(TypeBuilder<GenericRegionHighlightTable>& type) {
    using Self = GenericRegionHighlightTable;
    type.Base<GenericRegionTrigger>();
    type.Field("renderers", &Self::renderers);
    type.Field("shadowRenderer", &Self::shadowRenderer).Required();
    type.Field("ac", &Self::ac);
    type.Field("curveSpeed", &Self::curveSpeed);
    type.Field("interpSpeed", &Self::interpSpeed);
    type.Field("questEntry", &Self::questEntry).Required();
    type.Field("highlightDisableState", &Self::highlightDisableState).Required();
    type.Field("spotlightFocus", &Self::spotlightFocus);
    type.Method("StopBlink", &Self::StopBlink);
}

} // namespace Marovane::World
