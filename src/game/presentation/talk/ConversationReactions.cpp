/*
 * Fits a character's camera, animator and collider to what is going on around it. The camera and
 * the conversation flag follow the actor's conversations through ActorConversationListener, whose
 * own set-up and clean-up the overrides have to call. The body type is handed to the animator once
 * at the start, and the gamepad collider is matched to the input scheme at every update.
 */
#include "game/presentation/talk/ConversationReactions.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

void ActorConversationCamera::OnCreate() {
    ActorConversationListener::OnCreate();

    cameraController = &Owner().RequireComponent<ICameraController>();
    // The camera starts switched off, so that it does not take effect outside a conversation.
    cameraController->SetActive(false);
    // Inactive parents are included, so the actor is found even if its object is switched off at
    // this moment.
    actor = Owner().GetComponentInParent<IActor>(Inactive::Include);
}

void ActorConversationCamera::OnEnable() {
    ActorConversationListener::OnEnable();

    // The conversation may have begun before this component was enabled, so the tracker is asked
    // for the present state.
    if (actor && Inject::Get<IActorConversationTracker>()->IsInConversation(actor->Id()))
        cameraController->SetActive(true);
}

void SetInConversationBool::Describe(TypeBuilder<SetInConversationBool>& type) {
    type.Field("paramName", &SetInConversationBool::paramName);
}

void SetInConversationBool::OnDisable() {
    ActorConversationListener::OnDisable();
    // Clears the flag even in the middle of a conversation, so that the animator is not left
    // talking.
    SetFlag(false);
}

void SetInConversationBool::OnConversationEnd(IActor*) {
    // Standing still to talk has counted as idling.
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->ResetTrigger("longIdle");

    SetFlag(false);
}

void SetInConversationBool::SetFlag(bool value) const {
    if (auto* animator = Owner().GetComponent<Animator>())
        animator->SetBool(paramName, value);
}

void SetBodytype::Describe(TypeBuilder<SetBodytype>& type) {
    type.Field("Average", &SetBodytype::Average);
    type.Field("Tall", &SetBodytype::Tall);
    type.Field("Short", &SetBodytype::Short);
    type.Field("Strong", &SetBodytype::Strong);
}

void SetBodytype::OnStart() {
    auto* animator = Owner().GetComponent<Animator>();
    if (!animator)
        return;

    // The four flags are independent; nothing here makes sure that exactly one of them is set.
    animator->SetBool("AverageChar", Average);
    animator->SetBool("TallChar", Tall);
    animator->SetBool("ShortChar", Short);
    animator->SetBool("StrongChar", Strong);
}

void GamepadCollider::OnCreate() {
    collider = Owner().GetComponent<Collider>();
}

void GamepadCollider::OnUpdate() {
    // Asked anew at each update, so the collider follows a change of input device in the middle of
    // play.
    if (collider)
        collider->SetEnabled(Inject::Get<IActuationSelector>()->Current() == ActuationScheme::Gamepad);
}

} // namespace Marovane::Presentation
