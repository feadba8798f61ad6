/*
 * Keeps the conversations that were started, judges whether another may start, and aborts those
 * that a new one supersedes or whose actors have gone. Finished conversations can stay listed
 * until a start that has a rule prunes them, so the queries and aborts skip them.
 * StartConversation does not ask for permission itself: a caller that wants the rules kept must
 * call CanStartConversation first. Blockers live apart from the list, as pairs of actor and
 * conversation id.
 */
#include "game/conversation/running/MonoActorConversationTracker.h"

#include "engine/scene/GameObject.h"
#include "game/conversation/running/ActorConversation.h"

#include <algorithm>

namespace Marovane::Conversations {
namespace {

// An actor that is a component is present only while its object is active in the hierarchy;
// another kind of actor need only exist. A null actor stays null through the cast and so counts as
// absent.
bool IsPresent(const IActor* actor) {
    const auto* component = dynamic_cast<const Component*>(actor);
    return component ? component->Owner().IsActiveInHierarchy() : actor != nullptr;
}

} // namespace

void MonoActorConversationTracker::Describe(TypeBuilder<MonoActorConversationTracker>& type) {
    type.Field("relationships", &MonoActorConversationTracker::relationships);
}

void MonoActorConversationTracker::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IActorConversationTracker>(this);
}

bool MonoActorConversationTracker::Entry::Involves(ActorId actor) const {
    // An actor that is gone has an invalid id as well. Without the validity test, asking about an
    // invalid id would match each conversation that has lost an actor.
    return actor.IsValid() &&
           (actor == IdOf(conversation->Speaker()) || actor == IdOf(conversation->Conversant()));
}

bool MonoActorConversationTracker::IsAnyRunning(const auto& matches) const {
    return std::ranges::any_of(conversations, [&](const Entry& entry) {
        return !entry.conversation->IsFinished() && matches(entry);
    });
}

void MonoActorConversationTracker::AbortEach(const auto& matches) {
    // Picked first, since the end of one conversation may start or end others.
    std::vector<std::shared_ptr<IAbortableConversation>> picked;
    for (const Entry& entry : conversations) {
        if (!entry.conversation->IsFinished() && matches(entry))
            picked.push_back(entry.conversation);
    }

    // The picked pointers share ownership, so a conversation survives this loop even if a start in
    // the middle of it prunes the list.
    for (const auto& conversation : picked)
        conversation->Abort();
}

bool MonoActorConversationTracker::IsInConversation(ActorId actor) {
    return IsAnyRunning([&](const Entry& entry) { return entry.Involves(actor); });
}

bool MonoActorConversationTracker::IsInConversation(ActorId actor,
                                                    const ConversationIdDefinition& conversation) {
    return IsAnyRunning(
        [&](const Entry& entry) { return entry.id == conversation.Id() && entry.Involves(actor); });
}

bool MonoActorConversationTracker::CanStartConversation(const ConversationIdDefinition& conversation,
                                                        ActorId speaker, ActorId conversant) {
    // An id alone does not tell whether the conversation is solo, so the test for busy actors is
    // left out here.
    return CanStart(conversation.Id(), false, speaker, conversant);
}

bool MonoActorConversationTracker::CanStartConversation(const IConversationConfig& conversation,
                                                        ActorId speaker, ActorId conversant,
                                                        const ConversationTrigger&) {
    return CanStart(conversation.Id(), conversation.IsSolo(), speaker, conversant);
}

const ConversationRelationship* MonoActorConversationTracker::RuleFor(ConversationId id) const {
    // The asset is optional. Without it no id has a rule, so CanStart allows everything and
    // StartConversation aborts nothing.
    return relationships ? relationships->TryGetRelationship(id) : nullptr;
}

bool MonoActorConversationTracker::CanStart(ConversationId id, bool isSolo, ActorId speaker,
                                            ActorId conversant) const {
    const ConversationRelationship* rule = RuleFor(id);
    // Without a rule even a solo conversation may start while its actors are busy.
    if (!rule)
        return true;

    const auto blocks = [&](const Ref<ConversationIdDefinition>& other) {
        return other && (activeBlockers.contains({speaker, other->Id()}) ||
                         activeBlockers.contains({conversant, other->Id()}) ||
                         IsAnyRunning([&](const Entry& entry) { return entry.id == other->Id(); }));
    };
    if (std::ranges::any_of(rule->mayNotStartWhileTheseActive, blocks))
        return false;

    // Only a solo conversation minds busy actors, and each running conversation of either actor
    // must be one that it supersedes. If the speaker is in X and the conversant in Y, a rule that
    // lists only X in abortTheseWhenStarting still refuses.
    return !isSolo || !IsAnyRunning([&](const Entry& entry) {
        return (entry.Involves(speaker) || entry.Involves(conversant)) && !rule->Supersedes(entry.id);
    });
}

void MonoActorConversationTracker::PushBlocker(const ConversationIdDefinition& conversation, ActorId actor) {
    // Blockers are not counted: pushing the same pair twice stores it once, and a single pop
    // removes it.
    activeBlockers.insert({actor, conversation.Id()});
}

void MonoActorConversationTracker::PopBlocker(const ConversationIdDefinition& conversation, ActorId actor) {
    activeBlockers.erase({actor, conversation.Id()});
}

void MonoActorConversationTracker::StartConversation(GameObject* anchor,
                                                     const IConversationConfig& conversation, IActor& speaker,
                                                     IActor& conversant, const ConversationTrigger& trigger) {
    if (const ConversationRelationship* rule = RuleFor(conversation.Id())) {
        // Comes before Run, so the superseded conversations have been told to abort before the new
        // one takes hold of its actors.
        AbortEach([&](const Entry& entry) { return rule->Supersedes(entry.id); });
        std::erase_if(conversations, [](const Entry& entry) { return entry.conversation->IsFinished(); });
    }

    Log::Info("Add Conversation");
    // The new conversation is listed only after Run returns, so queries made while it begins do
    // not count it yet. Run may also start others and grow the list, so no reference into the list
    // may be kept across this call.
    auto started = conversation.Run(anchor, speaker, conversant, trigger);
    conversations.push_back({std::move(started), conversation.Id()});
}

std::vector<std::string> MonoActorConversationTracker::ActiveConvos() const {
    std::vector<std::string> texts;
    // IdOf turns a missing actor into an invalid id, so a conversation that has lost one can still
    // be printed.
    for (const auto& [conversation, id] : conversations) {
        if (!conversation->IsFinished())
            texts.push_back(fmt::format("speaker: {}, conversant: {}, id: {}", IdOf(conversation->Speaker()),
                                        IdOf(conversation->Conversant()), id));
    }
    return texts;
}

void MonoActorConversationTracker::OnUpdate() {
    // One absent actor is enough to end the conversation for both.
    AbortEach([](const Entry& entry) {
        return !IsPresent(entry.conversation->Speaker()) || !IsPresent(entry.conversation->Conversant());
    });
}

void MonoActorConversationTracker::OnDestroy() {
    AbortEach([](const Entry&) { return true; });
}

} // namespace Marovane::Conversations
