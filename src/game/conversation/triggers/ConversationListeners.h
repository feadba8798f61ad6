#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorList.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"

namespace Marovane::Conversations {

/// Hears, while it is enabled, of the conversations of the actor above it.
class ActorConversationListener : public Component {
public:
    bool useWhitelist = false; ///< Only conversations with the listed actors are passed on.
    Ref<ActorList> whitelist;  ///< Written in place, or a list shared by name; none lists nobody.

    static void Describe(TypeBuilder<ActorConversationListener>& type);

protected:
    // A subclass that overrides one of these three must call this class's from its own.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The other actor may be gone.
    virtual void OnConversationBegin(IActor* other) = 0;
    virtual void OnConversationEnd(IActor* other) = 0;

private:
    bool Concerns(const IActor* other) const;
    void HearStart(IActor* other);
    void HearStop(IActor* other);

    Handle<IEntityConversationBroadcaster> broadcaster;
};

/// Sets the bool "talking" of the animator beside it.
class MuseumGateConversationTrigger final : public ActorConversationListener {
private:
    void OnConversationBegin(IActor*) override { SetTalking(true); }
    void OnConversationEnd(IActor*) override { SetTalking(false); }
    void SetTalking(bool isTalking) const;
};

/// During a conversation, points its object level along the view's right axis.
class ConversationVCamRotationRetainer final : public ActorConversationListener {
private:
    void OnConversationBegin(IActor*) override { inConversation = true; }
    void OnConversationEnd(IActor*) override { inConversation = false; }
    void OnUpdate() override;

    bool inConversation = false;
};

} // namespace Marovane::Conversations
