#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/contracts/interaction/InteractionCompanions.h"

namespace Engine {
class ParticleSystem;
}

namespace Marovane::Conversations {

/// Can veto the use of the ConversationTriggerInteractable beside it.
class InteractionRestriction : public Component {
public:
    virtual bool IsInteractable() const = 0;
};

/// Keeps the player away while this object's actor is in a certain conversation.
class ExpoSlotInteractionRestriction final : public InteractionRestriction {
public:
    Ref<ConversationIdDefinition> conversationId;

    bool IsInteractable() const override;

    static void Describe(TypeBuilder<ExpoSlotInteractionRestriction>& type);
};

/// Something that starts a conversation when the player uses it. By itself it gives no hints.
class ConversationStarter : public Component, public IInteractable {
public:
    Ref<IConversationConfig> conversationConfig;
    ConversationTrigger trigger;

    bool IsInteractable() const override { return IsActiveAndEnabled(); }
    bool IsStatic() const final { return true; }
    void ShowHint(HintMode) override {}
    void HideHint() override {}
    void BeepHint() override {}
    void OnWantIntercat() override {}
    std::shared_ptr<IProximityHint> BeginProximityHint() override;
    bool IsCloseEnoughToInteract(Vec3 interactorPosition) const final;
    Vec3 CalculateInteractionPoint(Vec3) const override { return FocusPoint(); }

    static void Describe(TypeBuilder<ConversationStarter>& type);

protected:
    virtual Vec3 FocusPoint() const { return GetTransform().Position(); }

    /// Measured on the level.
    virtual float Reach() const = 0;

    /// Hides the hint and asks the tracker. False without a graph.
    bool MayStart(const IActor& speaker, const IActor& conversant);
    void Start(IActor& speaker, IActor& conversant) const;
};

/// A starter on an actor's object, which lights up and shows its name.
class ActorConversationStarter : public ConversationStarter {
public:
    Handle<Transform> optionalOffset; ///< Stands in for the actor's position.
    Handle<ParticleSystem> wantInteractParticle;

    void ShowHint(HintMode mode) final;
    void HideHint() final;
    void BeepHint() final;
    void OnWantIntercat() final;

    /// The actor's name, fading in as the player comes near.
    std::shared_ptr<IProximityHint> BeginProximityHint() final;

    static void Describe(TypeBuilder<ActorConversationStarter>& type);

protected:
    void OnCreate() override;
    Vec3 FocusPoint() const final;

    Handle<IActor> actor;
    Handle<ISpotlightFocus> spotlight;
    Handle<IHoverNameFocus> hoverName;
};

/// Lets the player talk to a character, or use an object that is an actor.
class ConversationTriggerInteractable final : public ActorConversationStarter, public IInteractableTogglable {
public:
    float interactDistance = 1.0f;
    bool makeNonInteractableWhenInConversation = true;

    bool IsInteractable() const override;
    void OnInteract(IActor& interactor) override;
    Vec3 CalculateInteractionPoint(Vec3 interactorPosition) const override;

    void PushInteractableBlocker() override { ++isInteractableBlockers; }
    void PopInteractableBlocker() override;

    static Vec3 ProjectPointOnNavMesh(Vec3 point);
    static void Describe(TypeBuilder<ConversationTriggerInteractable>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    float Reach() const override { return interactDistance; }

    Handle<IEntityConversationBroadcaster> conversationBroadcaster;
    std::vector<Handle<InteractionRestriction>> restrictions;
    bool isInteractable = true; ///< A flag, not a count: the end of any conversation sets it.
    int isInteractableBlockers = 0;
};

/// A door that has something to say while it is locked.
class DoorConversationTrigger final : public ActorConversationStarter {
public:
    float interactDistanceUnlocked = 0.2f;
    float interactDistanceLocked = 2.0f;

    void OnInteract(IActor& interactor) override;

    static void Describe(TypeBuilder<DoorConversationTrigger>& type);

private:
    float Reach() const override { return IsLocked() ? interactDistanceLocked : interactDistanceUnlocked; }
    bool IsLocked() const;
};

/// Starts a conversation of the player alone.
class SpecialBirdTrigger final : public ConversationStarter {
public:
    float interactDistance = 3.5f;

    void OnInteract(IActor& interactor) override;

    static void Describe(TypeBuilder<SpecialBirdTrigger>& type);

private:
    float Reach() const override { return interactDistance; }
};

} // namespace Marovane::Conversations
