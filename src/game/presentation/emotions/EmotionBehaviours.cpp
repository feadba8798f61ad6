/*
 * Turns the emotion changes of an actor into animator parameters and a slower walk. One behaviour
 * writes a bool for each usable row of a shared binding table, another keeps a velocity override
 * on the motor while one chosen emotion lasts, and a small component puts the first behaviour on
 * the model and hands it the table. OnEmotion moves to the new state, and OnClearEmotion goes back
 * to neutral.
 */
#include "game/presentation/emotions/EmotionBehaviours.h"

#include "engine/animation/Animator.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::Presentation {

void AnimationEmotionBindings::Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field("emotion", &Binding::emotion);
    type.Field("animationParam", &Binding::animationParam);
    type.Field("blendValue", &Binding::blendValue);
}

void AnimationEmotionBindings::Describe(TypeBuilder<AnimationEmotionBindings>& type) {
    type.Field("bindings", &AnimationEmotionBindings::bindings);
}

void AnimationActorEmotionBehaviour::Describe(TypeBuilder<AnimationActorEmotionBehaviour>& type) {
    type.Field("blendParam", &AnimationActorEmotionBehaviour::blendParam);
    type.Field("bindings", &AnimationActorEmotionBehaviour::bindings);
}

void AnimationActorEmotionBehaviour::OnCreate() {
    animator = Owner().GetComponent<Animator>();
}

// The old emotion is not needed: each usable binding is written, so the bool of the emotion before
// goes false in the same pass that sets the new one. A parameter should therefore belong to one
// binding only, since a later row that does not match would switch it off again.
void AnimationActorEmotionBehaviour::OnEmotion(ActorEmotion, ActorEmotion newEmotion) {
    if (!bindings || !animator)
        return;

    const EmotionSourceSettings& settings = newEmotion.sourceSettings;
    // A muted source wins: with both flags set, a matching bool still stays false.
    const bool isVisible = settings.assumesPlayerAttention && !settings.alwaysMuted;

    for (const auto& binding : bindings->bindings) {
        if (!binding.emotion || binding.animationParam.empty())
            continue;

        const bool matches = binding.emotion->Id() == newEmotion.id;
        animator->SetBool(binding.animationParam, matches && isVisible);
        if (matches && !blendParam.empty())
            animator->SetFloat(blendParam, binding.blendValue);
    }
}

void AnimationActorEmotionBehaviour::OnClearEmotion() {
    if (!bindings || !animator)
        return;

    animator->SetFloat(blendParam, 0.0f);
    for (const auto& binding : bindings->bindings)
        animator->SetBool(binding.animationParam, false);
}

void SadWalkEmotionBehaviour::Describe(TypeBuilder<SadWalkEmotionBehaviour>& type) {
    type.Field("sadEmotion", &SadWalkEmotionBehaviour::sadEmotion);
    type.Field("sadVelocity", &SadWalkEmotionBehaviour::sadVelocity);
    type.Field("animator", &SadWalkEmotionBehaviour::animator);
    type.Field("animatorParameter", &SadWalkEmotionBehaviour::animatorParameter);
}

void SadWalkEmotionBehaviour::OnEmotion(ActorEmotion, ActorEmotion newEmotion) {
    // Clearing first keeps at most one override pushed, also when one sad emotion follows another.
    OnClearEmotion();
    if (!sadEmotion || newEmotion.id != sadEmotion->Id())
        return;

    auto* actor = Owner().GetComponentInParent<IActor>();
    const auto motor = actor ? actor->GetModules().motor : nullptr;
    if (!motor)
        return;

    // The id means something only to the motor that gave it, so the two are kept together for the
    // pop.
    slowedMotor = motor;
    pushedModifier = motor->PushVelocityOverride(sadVelocity);
    if (animator)
        animator->SetBool(animatorParameter, true);
}

void SadWalkEmotionBehaviour::OnClearEmotion() {
    // The id doubles as the sign that the slow walk is on, so a second clear does nothing.
    if (!pushedModifier)
        return;

    if (const auto motor = slowedMotor.lock())
        motor->PopVelocityOverride(*pushedModifier);

    pushedModifier.reset();
    if (animator)
        animator->SetBool(animatorParameter, false);
}

void CreateAnimationEmotionBindingsInChild::Describe(
    TypeBuilder<CreateAnimationEmotionBindingsInChild>& type) {
    type.Field("bindings", &CreateAnimationEmotionBindingsInChild::bindings);
}

void CreateAnimationEmotionBindingsInChild::OnCreate() {
    // Without a first child that has an animator, nothing is added. The new behaviour has an empty
    // blendParam, so its OnEmotion writes bools only.
    if (Owner().ChildCount() > 0 && Owner().Child(0).GetComponent<Animator>())
        Owner().Child(0).AddComponent<AnimationActorEmotionBehaviour>().bindings = bindings;
}

} // namespace Marovane::Presentation
