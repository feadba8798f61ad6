/*
 * Turns authored option assets into one flat list of what can be said to a conversant. Every Emit
 * appends to the caller's vector and neither clears nor sorts it; ranks and flags are only
 * recorded there for later use. An actor's options are filtered once for the whole collection, a
 * quest's entry by entry, and the full collection forwards to its parts in order. The output
 * points at the entries inside the assets, so these must stay loaded and unchanged while it is in
 * use.
 */
#include "game/conversation/options/DialogueOptionCollections.h"

#include "engine/graphs/ScriptGraph.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/conversation/units/LineTexts.h"
#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

namespace {

// Reads the rank from a marker in the text: [Q] gives 2, [Q?] gives 1 and neither gives 0. The
// first marker does not occur inside the second, so the tests cannot be confused, and a text with
// both gets 2.
int RankOfQuestOption(std::string_view authoredText) {
    if (authoredText.find("[Q]") != std::string_view::npos)
        return 2;
    return authoredText.find("[Q?]") != std::string_view::npos ? 1 : 0;
}

} // namespace

void LocalizedDialogueOptionString::Describe(TypeBuilder<LocalizedDialogueOptionString>& type) {
    type.Field("id", &LocalizedDialogueOptionString::id).Shorthand();
    type.Field("content", &LocalizedDialogueOptionString::content);
}

// Loads the described fields first and then fills in a missing text by its id. This has to come
// second, because only then is it known whether the data brought its own content.
void LocalizedDialogueOptionString::Read(const DataNode& node, DataReader& reader) {
    TypeOf<LocalizedDialogueOptionString>().ReadFields(node, this, reader);
    // Content given in the data takes precedence over the lookup. Without an id there is nothing
    // to look up, and the content stays as it was read.
    if (id.empty() || !content.empty())
        return;

    const std::optional<std::string> written = UVS::FindWrittenText(id);
    // An unknown id is reported at the node that names it. The code relies on Fail not returning,
    // since the optional is dereferenced right after.
    if (!written)
        node.Fail(UVS::DescribeUnknownText(id));
    content = *written;
}

void BlurbEntry::Describe(TypeBuilder<BlurbEntry>& type) {
    type.Field("blurb", &BlurbEntry::blurb).Shorthand();
    type.Field("emotion", &BlurbEntry::emotion);
}

void DialogueOptionEntry::Describe(TypeBuilder<DialogueOptionEntry>& type) {
    type.Field("optionalConditions", &DialogueOptionEntry::optionalConditions);
    type.Field("isEndOfConversationOption", &DialogueOptionEntry::isEndOfConversationOption);
    type.Field("option", &DialogueOptionEntry::option);
    type.Field("eventName", &DialogueOptionEntry::eventName);
    type.Field("blurbs", &DialogueOptionEntry::blurbs);
}

// An unset condition counts as met, and an entry without conditions is available at all times.
bool DialogueOptionEntry::AreConditionsMet() const {
    return std::ranges::all_of(optionalConditions, [](const auto& condition) {
        return !condition || condition->SatisfiesCondition();
    });
}

void ActorDialogueOptions::Entry::Describe(TypeBuilder<Entry>& type) {
    // Brings in the fields shared with quest entries, so both kinds are authored alike apart from
    // what follows.
    type.Base<DialogueOptionEntry>();
    type.Field("hasOption", &Entry::hasOption);
    type.Field("alwaysVisible", &Entry::alwaysVisible);
}

void ActorDialogueOptions::Describe(TypeBuilder<ActorDialogueOptions>& type) {
    type.Field("actor", &ActorDialogueOptions::actor);
    type.Field("conversationGraph", &ActorDialogueOptions::conversationGraph);
    type.Field("options", &ActorDialogueOptions::options);
}

void ActorDialogueOptions::Emit(IConversation&, ActorId conversant,
                                std::vector<DialogueOption>& output) const {
    // The whole collection belongs to one actor, so a single test settles it for every entry.
    if (IdOf(actor) != conversant)
        return;

    for (const Entry& entry : options) {
        if (!entry.AreConditionsMet())
            continue;

        // An option that ends the conversation gets rank -1, and the others get 0. Fields not
        // named here, such as isOverride, keep their defaults.
        output.push_back({.entry = &entry,
                          .graph = conversationGraph,
                          .rank = entry.isEndOfConversationOption ? -1 : 0,
                          .hasOption = entry.hasOption,
                          .isAlwaysVisible = entry.alwaysVisible});
    }
}

void QuestDialogueOptions::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Base<DialogueOptionEntry>();
    type.Field("actor", &Entry::actor);
    type.Field("questState", &Entry::questState);
    type.Field("isOverride", &Entry::isOverride);
}

void QuestDialogueOptions::Describe(TypeBuilder<QuestDialogueOptions>& type) {
    type.Field("quest", &QuestDialogueOptions::quest);
    type.Field("conversationGraph", &QuestDialogueOptions::conversationGraph);
    type.Field("options", &QuestDialogueOptions::options);
}

void QuestDialogueOptions::Emit(IConversation& conversation, ActorId conversant,
                                std::vector<DialogueOption>& output) const {
    // Read once before the loop, so all entries are compared with the same state.
    const QuestState state = conversation.Quests().GetQuestState(IdOf(quest));

    for (const Entry& entry : options) {
        // The state has to match exactly: an option written for an earlier state is no longer
        // offered once the quest moves on. Conditions come last and are evaluated only for entries
        // that fit the actor and the state.
        if (IdOf(entry.actor) != conversant || IdOf(entry.questState) != state || !entry.AreConditionsMet())
            continue;

        // The rank comes from the authored text, so an option such as "Any news? [Q]" gets 2. Each
        // quest option is also marked as important, whatever its rank.
        output.push_back({.entry = &entry,
                          .graph = conversationGraph,
                          .rank = RankOfQuestOption(entry.option.content),
                          .isImportantBlurb = true,
                          .isOverride = entry.isOverride});
    }
}

void FullDialogueOptionCollection::Describe(TypeBuilder<FullDialogueOptionCollection>& type) {
    type.Field("collections", &FullDialogueOptionCollection::collections);
}

void FullDialogueOptionCollection::Emit(IConversation& conversation, ActorId conversant,
                                        std::vector<DialogueOption>& output) const {
    // Parts append in list order, and an unset reference is skipped.
    for (const Ref<DialogueOptionCollection>& collection : collections) {
        if (collection)
            collection->Emit(conversation, conversant, output);
    }
}

} // namespace Marovane::Conversations
