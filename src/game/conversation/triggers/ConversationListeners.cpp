/*
 * Passes an actor's conversation events on to components below it. The base class finds the
 * broadcaster once, subscribes while enabled and filters by whitelist; what gets through reaches
 * the subclass as a begin or an end, which here drives an animator flag or a rotation.
 */
#include "game/conversation/triggers/ConversationListeners.h"

#include "engine/animation/Animator.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

#include <algorithm>

namespace Marovane::Conversations {

void ActorConversationListener::Describe(TypeBuilder<ActorConversationListener>& type) {
    type.Field("useWhitelist", &ActorConversationListener::useWhitelist);
    type.Field("whitelist", &ActorConversationListener::whitelist);
}

void ActorConversationListener::OnCreate() {
    broadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>();
}

void ActorConversationListener::OnEnable() {
    if (!broadcaster)
        return;

    broadcaster->onConversationStart.Add(this, &ActorConversationListener::HearStart);
    broadcaster->onConversationStop.Add(this, &ActorConversationListener::HearStop);
}

void ActorConversationListener::OnDisable() {
    if (!broadcaster)
        return;

    broadcaster->onConversationStart.Remove(this, &ActorConversationListener::HearStart);
    broadcaster->onConversationStop.Remove(this, &ActorConversationListener::HearStop);
}

// Actors are compared by id, not by address. Without the whitelist even a null actor passes; with
// it, a null actor or an empty list never does.
bool ActorConversationListener::Concerns(const IActor* other) const {
    const auto isOther = [&](const auto& listed) { return listed && other && listed->Id() == other->Id(); };
    return !useWhitelist || (whitelist && std::ranges::any_of(*whitelist, isOther));
}

void ActorConversationListener::HearStart(IActor* other) {
    if (Concerns(other))
        OnConversationBegin(other);
}

void ActorConversationListener::HearStop(IActor* other) {
    if (Concerns(other))
        OnConversationEnd(other);
}

void MuseumGateConversationTrigger::SetTalking(bool isTalking) const {
    Owner().RequireComponent<Animator>().SetBool("talking", isTalking);
}

void ConversationVCamRotationRetainer::OnUpdate() {
    if (!inConversation)
        return;

    // The axis is flattened because a rolled view tips it off the level. The object thus faces a
    // quarter turn from the view's heading, and is turned again on each update as the view moves.
    const Vec3 right = Inject::Get<IViewport>()->Rotation() * Axis::right;
    GetTransform().SetRotation(LookRotation(Normalized(ProjectOnPlane(right, Axis::up))));
}

} // namespace Marovane::Conversations
