#pragma once

#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/emotion/EmotionEntry.h"

namespace Engine {
class Animator;
class Template;
struct AnimationEvent;
} // namespace Engine

namespace Marovane::Presentation {

/// Plays a visitor's reactions to a painting, and the paying and taking of a sale.
class BidAnimationController final : public Actors::ActorEmotionBehaviour {
public:
    Ref<EmotionEntry> impressedEmotion;
    Ref<EmotionEntry> unimpressedEmotion;
    Ref<EmotionEntry> pittyEmotion;
    Ref<ActorDefinition> marovaneDefinition; ///< The player.
    Ref<ActorDefinition> tableDefinition;    ///< Who presents the painting.
    Ref<Template> moneyParticles; ///< Its first system throws the coins, and its second a quarter as many.

    static void Describe(TypeBuilder<BidAnimationController>& type);

    void TurnToPainting() { TurnTo(tableDefinition); }

    /// Also starts to hand over money, until TakePainting.
    void TurnToPlayer();

    /// `coins` fly at each throw.
    void PlayBidAccepted(int coins);
    void BidDeclined();
    void TakePainting();
    void PlayMoneyParticlesLeft() { ThrowMoney("hand.L"); }
    void PlayMoneyParticlesRight() { ThrowMoney("hand.R"); }

private:
    void OnCreate() override;
    void OnEmotion(ActorEmotion oldEmotion, ActorEmotion newEmotion) override;
    void OnClearEmotion() override {}
    void Fire(const char* trigger);
    void SetThrowingMoney(bool value);
    void TurnTo(const Ref<ActorDefinition>& other);
    void ThrowMoney(std::string_view handName);

    Handle<Animator> anim;
    int moneyCount = 0;
};

/// Sits beside the animator, and passes the events of its clips to the controller above and to the sale.
class BidAnimationEventReciever final : public Component {
public:
    Event<> onTake;

    static void Describe(TypeBuilder<BidAnimationEventReciever>& type);

private:
    BidAnimationController& Hear(std::string_view event) const;
    void OnLeftMoneyVfx(AnimationEvent event);
    void OnRightMoneyVfx(AnimationEvent event);
    void OnTurnToPlayer() { Hear("OnTurnToPlayer").TurnToPlayer(); }
    void OnTurnToPainting() { Hear("OnTurnToPainting").TurnToPainting(); }
    void OnTakePaintingLMAO();
};

/// Gives the model, which is its first child, a BidAnimationEventReciever.
class CreateEventReciever final : public Component {
    void OnCreate() override { Owner().Child(0).AddComponent<BidAnimationEventReciever>(); }
};

} // namespace Marovane::Presentation
