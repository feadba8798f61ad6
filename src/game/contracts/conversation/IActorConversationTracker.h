/*
 * Declares the questions and commands by which conversations are held back and started, with a
 * default that refuses every start. A caller can ask CanStartConversation with actor ids, then
 * pass the actors themselves to StartConversation. That call returns nothing, so its outcome shows
 * only through queries such as IsInConversation. Blockers are named by conversation and actor,
 * both when pushed and when popped.
 */
#pragma once

#include "game/contracts/conversation/IConversation.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// Knows who is talking to whom, and decides which conversations may start.
class IActorConversationTracker {
public:
    virtual ~IActorConversationTracker() = default;

    virtual bool IsSoloConversationActive() = 0;
    virtual bool IsInConversation(ActorId actor) = 0;
    virtual bool IsInConversation(ActorId actor, const ConversationIdDefinition& conversation) = 0;

    /// A conversation given by its identity alone counts as not solo.
    virtual bool CanStartConversation(const ConversationIdDefinition& conversation, ActorId speaker,
                                      ActorId conversant) = 0;
    // Takes the config and the trigger, so unlike the overload above it can take IsSolo and the
    // graph into account.
    virtual bool CanStartConversation(const IConversationConfig& conversation, ActorId speaker,
                                      ActorId conversant, const ConversationTrigger& trigger) = 0;

    virtual void PushBlocker(const ConversationIdDefinition& conversation, ActorId actor) = 0;
    virtual void PopBlocker(const ConversationIdDefinition& conversation, ActorId actor) = 0;

    /// `anchor` may be null.
    virtual void StartConversation(GameObject* anchor, const IConversationConfig& conversation,
                                   IActor& speaker, IActor& conversant,
                                   const ConversationTrigger& trigger) = 0;
};

// Its answers agree with each other: nobody is talking and nothing may start, so code that asks
// first does not reach the empty StartConversation.
class DefaultActorConversationTracker : public IActorConversationTracker {
public:
    bool IsSoloConversationActive() override { return false; }
    bool IsInConversation(ActorId) override { return false; }
    bool IsInConversation(ActorId, const ConversationIdDefinition&) override { return false; }
    bool CanStartConversation(const ConversationIdDefinition&, ActorId, ActorId) override { return false; }
    bool CanStartConversation(const IConversationConfig&, ActorId, ActorId,
                              const ConversationTrigger&) override {
        return false;
    }
    // Keeps no count, so a push here leaves nothing for PopBlocker to undo.
    void PushBlocker(const ConversationIdDefinition&, ActorId) override {}
    void PopBlocker(const ConversationIdDefinition&, ActorId) override {}
    void StartConversation(GameObject*, const IConversationConfig&, IActor&, IActor&,
                           const ConversationTrigger&) override {}
};

using ActorConversationTrackerAlias =
    ForwardingAlias<IActorConversationTracker, DefaultActorConversationTracker>;

} // namespace Marovane
