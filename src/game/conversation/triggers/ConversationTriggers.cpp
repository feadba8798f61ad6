/*
 * Lets the player start conversations by using things in the world. A starter tells whether it can
 * be used, whether the player is near enough and which hints to show; on use, MayStart asks the
 * conversation tracker and Start hands the conversation over to it. Subclasses supply the reach
 * and the focus point, and choose who takes part. The interactable for characters also follows its
 * actor's conversations, outside blockers and the restrictions beside it.
 */
#include "game/conversation/triggers/ConversationTriggers.h"

#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/navigation/Navigation.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/core/injection/Inject.h"

#include <algorithm>

namespace Marovane::Conversations {

void ExpoSlotInteractionRestriction::Describe(TypeBuilder<ExpoSlotInteractionRestriction>& type) {
    type.Field("conversationId", &ExpoSlotInteractionRestriction::conversationId).Shorthand();
}

// Restricts only when there is both an actor and a conversation id to ask about; if either is
// missing, the object stays usable.
bool ExpoSlotInteractionRestriction::IsInteractable() const {
    const auto* actor = Owner().GetComponent<IActor>();
    return !actor || !conversationId ||
           !Inject::Get<IActorConversationTracker>()->IsInConversation(actor->Id(), *conversationId);
}

void ConversationStarter::Describe(TypeBuilder<ConversationStarter>& type) {
    type.Field("conversationConfig", &ConversationStarter::conversationConfig);
    type.Field("trigger", &ConversationStarter::trigger);
}

// Callers get a hint object even here, where there is nothing to show, and need no null check.
std::shared_ptr<IProximityHint> ConversationStarter::BeginProximityHint() {
    return std::make_shared<NullProximityHint>();
}

// Height is dropped before measuring, so a focus point at head level adds nothing to the distance.
// The limit is exclusive: with a reach of 2, exactly 2 away is still too far.
bool ConversationStarter::IsCloseEnoughToInteract(Vec3 interactorPosition) const {
    return glm::length(ProjectOnPlane(interactorPosition - FocusPoint(), Axis::up)) < Reach();
}

// An invalid trigger or a missing config returns before the hint is touched. After that the hint
// is hidden whatever the tracker answers, so a refusal hides it too.
bool ConversationStarter::MayStart(const IActor& speaker, const IActor& conversant) {
    if (!trigger.IsValid() || !conversationConfig)
        return false;

    HideHint();
    return Inject::Get<IActorConversationTracker>()->CanStartConversation(*conversationConfig, speaker.Id(),
                                                                          conversant.Id(), trigger);
}

// Call this only after MayStart has returned true, because the config is dereferenced here
// unchecked.
void ConversationStarter::Start(IActor& speaker, IActor& conversant) const {
    GameObject& anchor = GameObject::Create("Conversation");
    Inject::Get<IActorConversationTracker>()->StartConversation(&anchor, *conversationConfig, speaker,
                                                                conversant, trigger);
}

void ActorConversationStarter::Describe(TypeBuilder<ActorConversationStarter>& type) {
    type.Base<ConversationStarter>();
    type.Field("optionalOffset", &ActorConversationStarter::optionalOffset);
    type.Field("wantInteractParticle", &ActorConversationStarter::wantInteractParticle);
}

// The actor is required, while the spotlight and the hover name are optional; that is why the hint
// methods test those two and FocusPoint uses the actor directly.
void ActorConversationStarter::OnCreate() {
    actor = &Owner().RequireComponent<IActor>();
    spotlight = Owner().GetComponent<ISpotlightFocus>();
    hoverName = Owner().GetComponent<IHoverNameFocus>();
}

Vec3 ActorConversationStarter::FocusPoint() const {
    return optionalOffset ? optionalOffset->Position() : actor->Position();
}

void ActorConversationStarter::ShowHint(HintMode mode) {
    if (mode.shineSpotlight && spotlight)
        spotlight->ShowSpotlight();
    if (mode.showName && hoverName)
        hoverName->ShowHoverName(mode.showHotkey);
}

void ActorConversationStarter::HideHint() {
    if (spotlight)
        spotlight->HideSpotLight();
    if (hoverName)
        hoverName->HideHoverName();
}

void ActorConversationStarter::BeepHint() {
    // The interface is cast to Component to learn whether it is enabled. A missing name casts to
    // null, so it is covered by the same test.
    const auto* component = dynamic_cast<Component*>(hoverName.Get());
    if (component && component->IsActiveAndEnabled())
        hoverName->Beep();
}

void ActorConversationStarter::OnWantIntercat() {
    // The name highlight and the sound hang on the particle: an actor without one answers with its
    // spotlight alone.
    if (wantInteractParticle) {
        wantInteractParticle->Stop();
        wantInteractParticle->Play();
        if (hoverName)
            hoverName->ClickHighlight();
        if (auto* sound = Owner().GetComponentInChildren<IInteractSound>())
            sound->Play();
    }

    if (spotlight)
        spotlight->SpecialEffect();
}

void ConversationTriggerInteractable::Describe(TypeBuilder<ConversationTriggerInteractable>& type) {
    type.Base<ActorConversationStarter>();
    type.Field("interactDistance", &ConversationTriggerInteractable::interactDistance);
    type.Field("makeNonInteractableWhenInConversation",
               &ConversationTriggerInteractable::makeNonInteractableWhenInConversation);
}

// The base call fills in the actor that OnEnable relies on. Restrictions are gathered once, so one
// added to the object later is not asked.
void ConversationTriggerInteractable::OnCreate() {
    ActorConversationStarter::OnCreate();
    conversationBroadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>();
    for (InteractionRestriction* restriction : Owner().GetComponents<InteractionRestriction>())
        restrictions.emplace_back(restriction);
}

void ConversationTriggerInteractable::OnEnable() {
    if (!conversationBroadcaster)
        return;

    // A conversation that ended while this was switched off went unheard.
    isInteractable =
        isInteractable || !Inject::Get<IActorConversationTracker>()->IsInConversation(actor->Id());
    conversationBroadcaster->onConversationStart.Add(this, [this](IActor*) { isInteractable = false; });
    conversationBroadcaster->onConversationStop.Add(this, [this](IActor*) { isInteractable = true; });
}

// The handlers are lambdas, which cannot be compared, so they are removed by their owner. Any
// further handler this object adds to these events would go with them.
void ConversationTriggerInteractable::OnDisable() {
    if (!conversationBroadcaster)
        return;

    conversationBroadcaster->onConversationStart.RemoveAllOf(*this);
    conversationBroadcaster->onConversationStop.RemoveAllOf(*this);
}

// All conditions must agree. Blockers are counted: after two pushes and one pop the count is 1 and
// use stays barred, and the second pop frees it. A restriction that has been destroyed no longer
// vetoes, and an empty list allows.
bool ConversationTriggerInteractable::IsInteractable() const {
    const auto allows = [](const auto& restriction) { return !restriction || restriction->IsInteractable(); };
    return IsActiveAndEnabled() && (isInteractable || !makeNonInteractableWhenInConversation) &&
           isInteractableBlockers < 1 && std::ranges::all_of(restrictions, allows);
}

void ConversationTriggerInteractable::OnInteract(IActor& interactor) {
    if (!MayStart(interactor, *actor))
        return;

    Log::Info("Start Conversation!");
    Start(interactor, *actor);
}

std::shared_ptr<IProximityHint> ActorConversationStarter::BeginProximityHint() {
    return hoverName ? hoverName->BeginProximityHint() : ConversationStarter::BeginProximityHint();
}

Vec3 ConversationTriggerInteractable::CalculateInteractionPoint(Vec3 interactorPosition) const {
    // Well within reach, so that a walk which stops a little short still counts.
    constexpr float shareOfReach = 0.75f;

    const Vec3 offset = interactorPosition - FocusPoint();
    // With a reach of 1, a player 3 away is sent to 0.75 from the focus point. One who is 0.5 away
    // gets a step of 0.5, so nobody is made to back off.
    const float step = std::clamp(shareOfReach * interactDistance, 0.0f, glm::length(offset));
    return ProjectPointOnNavMesh(FocusPoint() + Normalized(offset) * step);
}

// Looks for the mesh within 1 unit and falls back to the point as given, which may then lie off
// the mesh.
Vec3 ConversationTriggerInteractable::ProjectPointOnNavMesh(Vec3 point) {
    return Navigation::SamplePosition(point, 1.0f).value_or(point);
}

// Each pop must answer an earlier push, since the count is not held at 0.
void ConversationTriggerInteractable::PopInteractableBlocker() {
    if (--isInteractableBlockers < 0)
        Log::Warning("Blocker count is below 0 ({})", isInteractableBlockers);
}

void DoorConversationTrigger::Describe(TypeBuilder<DoorConversationTrigger>& type) {
    type.Base<ActorConversationStarter>();
    type.Field("interactDistanceUnlocked", &DoorConversationTrigger::interactDistanceUnlocked);
    type.Field("interactDistanceLocked", &DoorConversationTrigger::interactDistanceLocked);
}

// A door without a lock component counts as unlocked, so its reach is the short one and using it
// starts nothing.
bool DoorConversationTrigger::IsLocked() const {
    const auto* door = Owner().GetComponent<ILockable>();
    return door && door->IsLocked();
}

void DoorConversationTrigger::OnInteract(IActor& interactor) {
    // The lock is tested first, so that using an unlocked door does not reach MayStart and hide
    // the hint.
    if (IsLocked() && MayStart(interactor, *actor))
        Start(interactor, *actor);
}

void SpecialBirdTrigger::Describe(TypeBuilder<SpecialBirdTrigger>& type) {
    type.Base<ConversationStarter>();
    type.Field("interactDistance", &SpecialBirdTrigger::interactDistance);
}

// The player fills both parts, speaker and conversant.
void SpecialBirdTrigger::OnInteract(IActor& interactor) {
    if (MayStart(interactor, interactor))
        Start(interactor, interactor);
}

} // namespace Marovane::Conversations
