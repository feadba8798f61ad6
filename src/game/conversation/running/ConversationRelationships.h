#pragma once

#include "game/contracts/conversation/IConversation.h"

#include <map>

namespace Marovane::Conversations {

struct ConversationRelationship {
    Ref<ConversationIdDefinition> conversation;

    /// Whoever takes part in them. A blocker counts only for the actor that it was pushed for.
    std::vector<Ref<ConversationIdDefinition>> mayNotStartWhileTheseActive;

    /// A solo conversation may also start over these.
    std::vector<Ref<ConversationIdDefinition>> abortTheseWhenStarting;

    bool Supersedes(ConversationId other) const;

    static void Describe(TypeBuilder<ConversationRelationship>& type);
};

/// Which conversations keep others from starting, or end them.
class ConversationRelationships final : public Asset {
public:
    std::vector<ConversationRelationship> relationships;

    /// The first entry for the id, or null.
    const ConversationRelationship* TryGetRelationship(ConversationId id) const;

    void OnLoaded() override;
    static void Describe(TypeBuilder<ConversationRelationships>& type);

private:
    std::map<ConversationId, std::size_t> indexById;
};

} // namespace Marovane::Conversations
