/*
 * Turns a visitor's emotions and the steps of a sale into animator triggers, turns of the body and
 * bursts of coins. Control also comes back from the animation: clip events reach
 * BidAnimationEventReciever, which finds the controller among its parents and has it turn or
 * throw, or raises onTake for whoever waits on the painting. PlayBidAccepted has to come before
 * the throws, since each reads the moneyCount it stores.
 */
#include "game/presentation/sale/BidAnimationController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/actors/motion/ActorMotorExt.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

namespace {

/// A clip that is only fading in or out must not throw a second handful.
constexpr float LeastThrowingWeight = 0.5f;

} // namespace

void BidAnimationController::Describe(TypeBuilder<BidAnimationController>& type) {
    using Self = BidAnimationController;
    type.Field("impressedEmotion", &Self::impressedEmotion);
    type.Field("unimpressedEmotion", &Self::unimpressedEmotion);
    type.Field("pittyEmotion", &Self::pittyEmotion);
    type.Field("marovaneDefinition", &Self::marovaneDefinition);
    type.Field("tableDefinition", &Self::tableDefinition);
    type.Field("moneyParticles", &Self::moneyParticles);
}

void BidAnimationController::OnCreate() {
    // Inactive children count, so the animator is found even while the model is switched off.
    // Without one, Fire and SetThrowingMoney do nothing.
    anim = Owner().GetComponentInChildren<Animator>(Inactive::Include);
    if (!anim)
        Log::Warning("Did not find animator for {}", Owner().Name());
}

void BidAnimationController::OnEmotion(ActorEmotion, ActorEmotion newEmotion) {
    // Entries match by id, and an entry left unset matches nothing. The checks below are
    // independent, so two fields holding the same emotion both fire.
    const auto is = [&](const Ref<EmotionEntry>& emotion) {
        return emotion && emotion->Id() == newEmotion.id;
    };

    if (is(impressedEmotion)) {
        TurnToPainting();
        Fire("impressed");
    }
    if (is(unimpressedEmotion))
        Fire("unimpressed");
    if (is(pittyEmotion))
        Fire("pitty");
}

void BidAnimationController::TurnToPlayer() {
    TurnTo(marovaneDefinition);
    SetThrowingMoney(true);
}

void BidAnimationController::PlayBidAccepted(int coins) {
    moneyCount = coins;
    Fire("accepted");
}

void BidAnimationController::BidDeclined() {
    Fire("declined");
}

void BidAnimationController::TakePainting() {
    SetThrowingMoney(false);
}

void BidAnimationController::Fire(const char* trigger) {
    if (anim)
        anim->SetTrigger(trigger);
}

void BidAnimationController::SetThrowingMoney(bool value) {
    if (anim)
        anim->SetBool("throwingMoney", value);
}

void BidAnimationController::TurnTo(const Ref<ActorDefinition>& other) {
    IActor* self = Owner().GetComponentInParent<IActor>();
    // An unset definition skips the lookup; the visitor turns only when both it and the other
    // actor are found.
    const IActor* target = other ? Inject::Get<IActorDictionary>()->FindActor(other->Id()) : nullptr;
    if (self && target)
        Actors::ActorMotorExt::FacePosition(*self->GetModules().motor, target->Position());
}

void BidAnimationController::ThrowMoney(std::string_view handName) {
    const GameObject* hand = Owner().FindDescendant(handName);
    if (!hand || !moneyParticles)
        return;

    // Created inactive so that the burst sizes are in place before the systems play.
    GameObject& burst = moneyParticles->Instantiate(
        {.position = hand->GetTransform().Position(), .rotation = noRotation, .active = false});
    const auto systems = burst.GetComponentsInChildren<ParticleSystem>();
    // Both indexes must exist, so the template needs at least two particle systems. The quarter is
    // rounded down: 11 coins give 2 in the second system, and 3 give none.
    systems.at(0)->bursts = {{.count = moneyCount}};
    systems.at(1)->bursts = {{.count = moneyCount / 4}};
    burst.SetActive(true);
    systems[0]->Play();
}

void BidAnimationEventReciever::Describe(TypeBuilder<BidAnimationEventReciever>& type) {
    using Self = BidAnimationEventReciever;
    type.Method("OnLeftMoneyVfx", &Self::OnLeftMoneyVfx);
    type.Method("OnRightMoneyVfx", &Self::OnRightMoneyVfx);
    type.Method("OnTurnToPlayer", &Self::OnTurnToPlayer);
    type.Method("OnTurnToPainting", &Self::OnTurnToPainting);
    type.Method("OnTakePaintingLMAO", &Self::OnTakePaintingLMAO);
}

BidAnimationController& BidAnimationEventReciever::Hear(std::string_view event) const {
    Log::Info("called {} event on eventReceiver to take the painting", event);
    return *Handle(Owner().GetComponentInParent<BidAnimationController>());
}

void BidAnimationEventReciever::OnLeftMoneyVfx(AnimationEvent event) {
    BidAnimationController& controller = Hear("OnLeftMoneyVfx");
    if (event.weight > LeastThrowingWeight)
        controller.PlayMoneyParticlesLeft();
}

void BidAnimationEventReciever::OnRightMoneyVfx(AnimationEvent event) {
    BidAnimationController& controller = Hear("OnRightMoneyVfx");
    if (event.weight > LeastThrowingWeight)
        controller.PlayMoneyParticlesRight();
}

void BidAnimationEventReciever::OnTakePaintingLMAO() {
    // Called for its log line and lookup, with the controller left unused; the event itself goes
    // out through onTake, which BuyItemResolvingBehaviour waits for.
    Hear("OnTakePaintingLMAO");
    onTake.Raise();
}

} // namespace Marovane::Presentation
