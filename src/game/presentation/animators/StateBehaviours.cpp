/*
 * Reactions to an animator entering and leaving its states. Most write a single parameter of the
 * animator that is passed in and keep no record of its earlier value, so what holds after an exit
 * is whatever the exit wrote. ObjActiveAnimState reaches beyond the animator: it finds the
 * SetObjectActiveInAnimationState on the same object and has it switch the scene objects listed
 * under a name.
 */
#include "game/presentation/animators/StateBehaviours.h"

#include "engine/animation/Animator.h"

namespace Marovane::Presentation {

void PreventAnyState::Describe(TypeBuilder<PreventAnyState>& type) {
    type.Field("param", &PreventAnyState::param);
}

void PreventAnyState::OnStateEnter(Animator& animator) {
    animator.SetBool(param, true);
}

void PreventAnyState::OnStateExit(Animator& animator) {
    animator.SetBool(param, false);
}

void SetAnimBool::Describe(TypeBuilder<SetAnimBool>& type) {
    type.Field("param", &SetAnimBool::param);
    type.Field("ignoreEnter", &SetAnimBool::ignoreEnter);
    type.Field("ignoreExit", &SetAnimBool::ignoreExit);
}

// With ignoreExit the bool stays true after the state has gone; with ignoreEnter the state only
// clears it on leaving. Setting both makes the behaviour do nothing.
void SetAnimBool::OnStateEnter(Animator& animator) {
    if (!ignoreEnter)
        animator.SetBool(param, true);
}

void SetAnimBool::OnStateExit(Animator& animator) {
    if (!ignoreExit)
        animator.SetBool(param, false);
}

void SetAnimBoolFalse::Describe(TypeBuilder<SetAnimBoolFalse>& type) {
    type.Field("param", &SetAnimBoolFalse::param);
}

void SetAnimBoolFalse::OnStateEnter(Animator& animator) {
    animator.SetBool(param, false);
}

void SetBoolEnter::Describe(TypeBuilder<SetBoolEnter>& type) {
    type.Field("param", &SetBoolEnter::param);
    type.Field("value", &SetBoolEnter::value);
}

// With value left at its default of false, this acts just as SetAnimBoolFalse does.
void SetBoolEnter::OnStateEnter(Animator& animator) {
    animator.SetBool(param, value);
}

void SetBoolExit::Describe(TypeBuilder<SetBoolExit>& type) {
    type.Field("param", &SetBoolExit::param);
    type.Field("value", &SetBoolExit::value);
}

void SetBoolExit::OnStateExit(Animator& animator) {
    animator.SetBool(param, value);
}

void AnimParameterWeight::Describe(TypeBuilder<AnimParameterWeight>& type) {
    type.Field("parameter", &AnimParameterWeight::parameter);
}

// The float is sampled only at the two events and does not follow the transition in between. A
// transition time of 0.25 writes 0.25 here, and 0.75 on exit.
void AnimParameterWeight::OnStateEnter(Animator& animator) {
    animator.SetFloat(parameter, animator.TransitionTime());
}

void AnimParameterWeight::OnStateExit(Animator& animator) {
    animator.SetFloat(parameter, 1.0f - animator.TransitionTime());
}

void ObjActiveAnimState::Describe(TypeBuilder<ObjActiveAnimState>& type) {
    type.Field("value", &ObjActiveAnimState::value);
    type.Field("objName", &ObjActiveAnimState::objName);
}

void ObjActiveAnimState::OnStateEnter(Animator& animator) {
    // An animator without the component beside it is passed over silently.
    if (const auto* objects = animator.Owner().GetComponent<SetObjectActiveInAnimationState>())
        objects->UpdateObjActive(value, objName);
}

void ObjActiveAnimState::OnStateExit(Animator& animator) {
    // Exit writes the opposite of value and not what was there before, so an object that was
    // already active is switched off after a state whose value is true.
    if (const auto* objects = animator.Owner().GetComponent<SetObjectActiveInAnimationState>())
        objects->UpdateObjActive(!value, objName);
}

void SetObjectActiveInAnimationState::ObjToActivate::Describe(TypeBuilder<ObjToActivate>& type) {
    type.Field("objName", &ObjToActivate::objName);
    type.Field("obj", &ObjToActivate::obj);
}

void SetObjectActiveInAnimationState::Describe(TypeBuilder<SetObjectActiveInAnimationState>& type) {
    type.Field("objects", &SetObjectActiveInAnimationState::objects);
}

void SetObjectActiveInAnimationState::UpdateObjActive(bool value, std::string_view name) const {
    for (const ObjToActivate& entry : objects) {
        // The search does not stop at a match, so entries that share a name are switched together.
        // Entries without an object are skipped, and an unknown name changes nothing.
        if (entry.objName != name || !entry.obj)
            continue;

        // The name logged is that of the object holding the list, not of the one being switched.
        Log::Info("change active state on {}", Owner().Name());
        entry.obj->SetActive(value);
    }
}

} // namespace Marovane::Presentation
