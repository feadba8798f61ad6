#pragma once

#include "game/contracts/view/ICameraController.h"
#include "game/conversation/triggers/ConversationListeners.h"

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Marovane::Presentation {

/// Switches the camera controller on its object on while the actor above it is in a conversation.
/// It leaves the actor as it starts, so that it does not swing round with them.
class ActorConversationCamera final : public Conversations::ActorConversationListener {
private:
    void OnCreate() override;
    void OnStart() override { Owner().SetParent(nullptr); }
    void OnEnable() override;
    void OnConversationBegin(IActor*) override { cameraController->SetActive(true); }
    void OnConversationEnd(IActor*) override { cameraController->SetActive(false); }

    Handle<ICameraController> cameraController;
    Handle<IActor> actor;
};

/// Tells the animator beside it whether the actor above it is in a conversation.
class SetInConversationBool final : public Conversations::ActorConversationListener {
public:
    static void Describe(TypeBuilder<SetInConversationBool>& type);

private:
    void OnDisable() override;
    void OnConversationBegin(IActor*) override { SetFlag(true); }
    void OnConversationEnd(IActor*) override;
    void SetFlag(bool value) const;

    std::string paramName = "inConversation";
};

/// Tells the animator beside it of the figure's build.
class SetBodytype final : public Component {
public:
    static void Describe(TypeBuilder<SetBodytype>& type);

private:
    void OnStart() override;

    bool Average = false;
    bool Tall = false;
    bool Short = false;
    bool Strong = false;
};

/// Keeps the collider beside it enabled only while the player uses a gamepad.
class GamepadCollider final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Collider> collider;
};

} // namespace Marovane::Presentation
