#pragma once

#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/conversation/running/ConversationRelationships.h"
#include "game/core/injection/InjectBehaviour.h"

#include <set>

namespace Marovane::Conversations {

/// Starts the scene's conversations. It aborts one whose actor is switched off or destroyed, and all of them
/// when it is destroyed itself, so that nobody is left standing in one.
class MonoActorConversationTracker final : public InjectBehaviour, public IActorConversationTracker {
public:
    Ref<ConversationRelationships> relationships;

    bool IsSoloConversationActive() override { return false; }
    bool IsInConversation(ActorId actor) override;
    bool IsInConversation(ActorId actor, const ConversationIdDefinition& conversation) override;
    bool CanStartConversation(const ConversationIdDefinition& conversation, ActorId speaker,
                              ActorId conversant) override;
    bool CanStartConversation(const IConversationConfig& conversation, ActorId speaker, ActorId conversant,
                              const ConversationTrigger& trigger) override;
    void PushBlocker(const ConversationIdDefinition& conversation, ActorId actor) override;
    void PopBlocker(const ConversationIdDefinition& conversation, ActorId actor) override;
    void StartConversation(GameObject* anchor, const IConversationConfig& conversation, IActor& speaker,
                           IActor& conversant, const ConversationTrigger& trigger) override;

    /// For debugging. The count includes finished conversations that are still listed; the texts do not.
    int NConversations() const { return static_cast<int>(conversations.size()); }
    std::vector<std::string> ActiveConvos() const;

    static void Describe(TypeBuilder<MonoActorConversationTracker>& type);

private:
    struct Entry {
        bool Involves(ActorId actor) const;

        std::shared_ptr<IAbortableConversation> conversation;
        ConversationId id;
    };

    void DefineInject(IInjectionDefiner& definer) override;
    void OnUpdate() override;
    void OnDestroy() override;

    const ConversationRelationship* RuleFor(ConversationId id) const;
    bool CanStart(ConversationId id, bool isSolo, ActorId speaker, ActorId conversant) const;
    bool IsAnyRunning(const auto& matches) const;
    void AbortEach(const auto& matches);

    std::vector<Entry> conversations; ///< In the order they were started.
    std::set<std::pair<ActorId, ConversationId>> activeBlockers;
};

} // namespace Marovane::Conversations
