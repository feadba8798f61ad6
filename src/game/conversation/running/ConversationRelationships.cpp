/*
 * Answers, for a conversation id, which conversations keep it from starting and which it ends,
 * from a list that is loaded as data. OnLoaded builds an index from id to list position, and
 * TryGetRelationship searches only that index, so a change to the list is not seen until OnLoaded
 * runs again.
 */
#include "game/conversation/running/ConversationRelationships.h"

#include <algorithm>

namespace Marovane::Conversations {

bool ConversationRelationship::Supersedes(ConversationId other) const {
    return std::ranges::any_of(abortTheseWhenStarting,
                               [&](const auto& listed) { return listed && listed->Id() == other; });
}

void ConversationRelationship::Describe(TypeBuilder<ConversationRelationship>& type) {
    type.Field("conversation", &ConversationRelationship::conversation).Required().Shorthand();
    type.Field("mayNotStartWhileTheseActive", &ConversationRelationship::mayNotStartWhileTheseActive);
    type.Field("abortTheseWhenStarting", &ConversationRelationship::abortTheseWhenStarting);
}

const ConversationRelationship* ConversationRelationships::TryGetRelationship(ConversationId id) const {
    const auto found = indexById.find(id);
    return found == indexById.end() ? nullptr : &relationships[found->second];
}

void ConversationRelationships::OnLoaded() {
    indexById.clear();
    for (std::size_t i = 0; i < relationships.size(); ++i) {
        // An entry without a conversation is left out. try_emplace keeps the first position: if
        // entries 0 and 2 share an id, the index holds 0.
        if (relationships[i].conversation)
            indexById.try_emplace(relationships[i].conversation->Id(), i);
    }
}

void ConversationRelationships::Describe(TypeBuilder<ConversationRelationships>& type) {
    type.Field("relationships", &ConversationRelationships::relationships);
}

} // namespace Marovane::Conversations
