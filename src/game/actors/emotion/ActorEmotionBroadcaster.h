#pragma once

#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorId.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/core/IReferable.h"

namespace Marovane::Actors {

class IActorEmotionListener : public virtual IReferable {
public:
    virtual void OnEmotionChanged(ActorEmotion emotion) = 0;
};

class IActorEmotionBroadcaster : public virtual IReferable {
public:
    virtual ActorEmotion Current() const = 0;
    virtual void AddListener(IActorEmotionListener& listener) = 0;
    virtual void RemoveListener(IActorEmotionListener& listener) = 0;
};

/// Passes the emotions of the actor on its object on to the components that show them. It catches up when it
/// is enabled, and disables itself on an object without a valid actor.
class ActorEmotionBroadcaster final : public Component, public IActorEmotionBroadcaster {
public:
    bool isDebug = false;

    static void Describe(TypeBuilder<ActorEmotionBroadcaster>& type);

    ActorEmotion Current() const override { return current; }
    void AddListener(IActorEmotionListener& listener) override;
    void RemoveListener(IActorEmotionListener& listener) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEmotionChanged(ActorId changedId, ActorEmotion emotion);

    ActorId actorId;
    ActorEmotion current;
    Event<ActorEmotion> listeners;
};

/// The base of the components that show the emotion of the actor above them. One that is enabled in the
/// middle of an emotion is told of it at once. A subclass that overrides a callback calls this class's too.
class ActorEmotionBehaviour : public Component, public IActorEmotionListener {
public:
    /// All zero while disabled.
    ActorEmotion Current() const { return current; }

protected:
    virtual void OnEmotion(ActorEmotion oldEmotion, ActorEmotion newEmotion) = 0;
    virtual void OnClearEmotion() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEmotionChanged(ActorEmotion emotion) final;

    Handle<IActorEmotionBroadcaster> broadcaster;
    ActorEmotion current;
};

} // namespace Marovane::Actors
