/*
 * Lets an object below an actor stand in for that actor. The actor is looked up once, on creation,
 * and nearly every call is passed straight on to it, so commands, modules and messages act on the
 * real one. Position is the exception, being read from the proxy's own transform.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/IActor.h"

namespace Marovane::Actors {

/// Answers as the actor above its object, but from its own position. Only Id and Position work without one.
class ProxyActorEntity final : public Component, public IActor {
public:
    // The handle turns null when the actor is destroyed, and the id is invalid from then on.
    ActorId Id() const override { return actor ? actor->Id() : ActorId::Invalid(); }
    Vec3 Position() const override { return GetTransform().Position(); }

    INode& RootNode() override { return actor->RootNode(); }
    const IPersona& Persona() const override { return actor->Persona(); }
    bool HasTag(std::string_view tag) const override { return actor->HasTag(tag); }
    void DestroyGameObject() override { actor->DestroyGameObject(); }
    void OnEnterConversation(IActor* other) override { actor->OnEnterConversation(other); }
    void OnLeaveConversation(IActor* other) override { actor->OnLeaveConversation(other); }
    void IssueCommand(std::shared_ptr<IActorCommand> command) override {
        actor->IssueCommand(std::move(command));
    }
    Modules GetModules() override { return actor->GetModules(); }
    std::unique_ptr<IModuleOverride> PushModuleOverride() override { return actor->PushModuleOverride(); }
    void PushCommandGroup() override { actor->PushCommandGroup(); }
    void PopCommandGroup() override { actor->PopCommandGroup(); }
    AnyReply Send(const AnyMessage& message) override { return actor->Send(message); }

private:
    void OnCreate() override {
        // The search starts at the parent because this proxy is an IActor too: if it found itself,
        // each forwarded call would call itself without end.
        if (const GameObject* parent = Owner().Parent())
            actor = parent->GetComponentInParent<IActor>();
    }

    // Set in OnCreate and not looked up again, so moving the object below another actor keeps the
    // first one.
    Handle<IActor> actor;
};

} // namespace Marovane::Actors
