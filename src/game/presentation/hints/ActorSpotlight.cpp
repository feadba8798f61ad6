/*
 * Moves one light to the actor in focus, fades it in and out, and lets it pulse on demand.
 * ActorSpotlightFocus hands its own transform to the injected IActorSpotlight. In
 * MonoActorSpotlight, SetNewFocus stores the target and starts a fade, and each late update then
 * eases the light towards a place worked out from the focus and the viewport. The light's first
 * colour and angle are kept in OnCreate, because each pulse has to end on them.
 */
#include "game/presentation/hints/ActorSpotlight.h"

#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/graphics/Light.h"
#include "game/contracts/view/IViewport.h"
#include "game/conversation/quests/QuestProgress.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

namespace {

// Half the time goes to the rise and half to the fall: a pulse of 1 second peaks at 0.5.
template<class Value>
Tween Pulse(Light& light, Value Light::* field, Value peak, Value rest, float seconds) {
    const Tween rise = Tween::To(light, field, peak, seconds / 2.0f);
    return rise.Then(Tween::To(light, field, rest, seconds / 2.0f));
}

} // namespace

void MonoActorSpotlight::Describe(TypeBuilder<MonoActorSpotlight>& type) {
    type.Field("light", &MonoActorSpotlight::light).Required();
    type.Field("maxRange", &MonoActorSpotlight::maxRange);
    type.Field("moveSpeed", &MonoActorSpotlight::moveSpeed);
    type.Field("fadeTime", &MonoActorSpotlight::fadeTime);
    type.Field("offset", &MonoActorSpotlight::offset);
    type.Field("spotlightSmooth", &MonoActorSpotlight::spotlightSmooth);
    type.Field("color", &MonoActorSpotlight::color);
    type.Field("duration", &MonoActorSpotlight::duration);
    type.Field("intensity", &MonoActorSpotlight::intensity);
    type.Field("spotLightAngle", &MonoActorSpotlight::spotLightAngle);
    type.Field("questEntry", &MonoActorSpotlight::questEntry);
    type.Field("questState", &MonoActorSpotlight::questState);
    type.Field("nightIntensity", &MonoActorSpotlight::nightIntensity);
    type.Field("nightBaseIntensity", &MonoActorSpotlight::nightBaseIntensity);
}

void MonoActorSpotlight::OnCreate() {
    // The intensity set on the light is remembered before it is put out.
    baseIntensity = std::exchange(light->intensity, 0.0f); // Dark until it has something to show.
    baseColor = light->color;
    baseAngle = light->spotAngle;
}

// The target is stored even if the light is not to shine, so it goes on following while it fades
// out.
void MonoActorSpotlight::SetNewFocus(Transform* focus, bool shines, Vec3 shift) {
    targetTransform = focus;
    isActive = shines;
    positionOffset = shift;
    FadeSpotLight();
}

void MonoActorSpotlight::SpecialEffect() {
    const float peak = IsAtIntroIsland() ? nightIntensity : intensity;
    // The pulse ends at the resting intensity whether or not the light is active. The fade
    // afterwards brings it to what isActive asks for, so a light without focus goes dark again.
    Pulse(*light, &Light::intensity, peak, RestingIntensity(), duration)
        .OnComplete({this, &MonoActorSpotlight::FadeSpotLight});
    Pulse(*light, &Light::color, color, baseColor, duration);
    Pulse(*light, &Light::spotAngle, spotLightAngle, baseAngle, duration);
}

bool MonoActorSpotlight::IsAtIntroIsland() const {
    // If the entry or the state is not set, this is false and the pulse uses the ordinary
    // intensity.
    return questEntry && questState && !Conversations::QuestProgress::HasReached(questEntry, questState);
}

void MonoActorSpotlight::FadeSpotLight() {
    Tween::To(*light, &Light::intensity, isActive ? RestingIntensity() : 0.0f, fadeTime / 2.0f);
}

Vec3 MonoActorSpotlight::GoalFor(Vec3 focus) const {
    const auto viewport = Inject::Get<IViewport>();
    const Vec3 right = viewport->Rotation() * Axis::right;
    // Takes the viewport's depth out of the offset, leaving only its sideways and upward parts,
    // and the full length is put back below. With right along x, an offset of (0, 3, 4) becomes
    // straight up with a length of 5.
    const Vec3 direction = Normalized(ProjectOnPlane(Normalized(offset), glm::cross(right, Axis::up)));
    // How far the viewport stands to the side of the focus. The light goes along by a share of it:
    // 2 to the right with a spotlightSmooth of 0.5 moves it 1 to the right.
    const float lateral = glm::dot(right, viewport->Position() - focus);

    return focus + direction * glm::length(offset) + right * lateral * spotlightSmooth + positionOffset;
}

void MonoActorSpotlight::OnLateUpdate() {
    // Without a target the light stays where it is.
    if (!targetTransform)
        return;

    const Vec3 focus = targetTransform->Position();
    const Vec3 goal = GoalFor(focus);
    const Vec3 aim = Normalized(focus - goal);

    Transform& transform = GetTransform();
    const bool isFar = glm::distance(transform.Position(), goal) > maxRange;
    // A light that is too far off jumps to a point maxRange from the goal, on the side of the
    // focus, and glides from there. With a maxRange of 5, a focus 40 away costs a glide of 5
    // instead of a flight across the scene.
    const Vec3 from = isFar ? goal + aim * maxRange : transform.Position();
    // A share of the way that is left, so the light slows down as it arrives: a moveSpeed of 5 and
    // a frame of 0.02 seconds cover a tenth of it.
    const float share = Time::Delta() * moveSpeed;
    transform.SetPositionAndRotation(Lerp(from, goal, share),
                                     Slerp(transform.Rotation(), LookRotation(aim), share));
}

void ActorSpotlightFocus::Describe(TypeBuilder<ActorSpotlightFocus>& type) {
    type.Field("posOffset", &ActorSpotlightFocus::posOffset);
}

void ActorSpotlightFocus::SpecialEffect() {
    Inject::Get<IActorSpotlight>()->SpecialEffect();
}

void ActorSpotlightFocus::SetFocused(bool value) {
    isFocusedOn = value;
    // The transform is passed when the focus is lost as well, and value alone tells whether the
    // light shines.
    Inject::Get<IActorSpotlight>()->SetNewFocus(&GetTransform(), value, posOffset);
}

} // namespace Marovane::Presentation
