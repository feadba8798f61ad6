/*
 * Turns the authored lists of remarks into lookup tables when the config loads, and answers
 * queries from them afterwards. The same templates serve actors and quests, with one table for
 * each owner, keyed by remark. Queries return views into the stored groups instead of copies, so a
 * span is valid only while the config lives and its tables stay unchanged.
 */
#include "game/conversation/feedback/FeedbackDictionaries.h"

#include "game/core/IdentityOf.h"

namespace Marovane::Conversations {

namespace {

using FeedbackTable = std::map<FeedbackId, ActorFeedbackGeneratorConfig::FeedbackGroup>;

// Entries that share a feedback id pool their lines in one group, in the order of the data.
// Entries without an id are passed over.
FeedbackTable BuildTable(const std::vector<FeedbackEntry>& entries) {
    FeedbackTable table;
    std::map<FeedbackId, EmotionId> emotions;

    for (const FeedbackEntry& entry : entries) {
        if (!entry.feedbackId)
            continue;

        const FeedbackId remark = entry.feedbackId->Id();
        // The first entry for a remark fixes the emotion, even if it has no lines: when a second
        // entry brings another emotion, its lines are still stored with the first.
        emotions.try_emplace(remark, IdOf(entry.emotion));
        for (const ActorLocalizedString& text : entry.lines)
            table[remark].push_back({emotions[remark], LocalizedString(text.id, text.line)});
    }
    return table;
}

template<class Id>
void AddTable(std::map<Id, FeedbackTable>& tables, Id owner, const std::vector<FeedbackEntry>& entries) {
    // An owner without a valid id is passed over silently. A second dictionary for the same owner
    // throws, so that neither of the two wins unnoticed.
    if (owner.IsValid() && !tables.emplace(owner, BuildTable(entries)).second)
        throw std::invalid_argument(fmt::format("{} has two feedback dictionaries", owner));
}

template<class Id>
std::span<const FeedbackData> FindLines(const std::map<Id, FeedbackTable>& tables, Id owner,
                                        FeedbackId remark) {
    const auto table = tables.find(owner);
    // An unknown owner and an unknown remark both give an empty span. A remark that is found has
    // at least one line, since BuildTable creates a group only when it adds a line.
    if (table == tables.end() || !table->second.contains(remark))
        return {};
    return table->second.at(remark);
}

} // namespace

void ActorLocalizedString::Describe(TypeBuilder<ActorLocalizedString>& type) {
    type.Field("id", &ActorLocalizedString::id).Shorthand();
    type.Field("line", &ActorLocalizedString::line);
}

void FeedbackEntry::Describe(TypeBuilder<FeedbackEntry>& type) {
    type.Field("feedbackId", &FeedbackEntry::feedbackId);
    type.Field("emotion", &FeedbackEntry::emotion);
    type.Field("lines", &FeedbackEntry::lines);
}

void ActorFeedbackDictionary::Describe(TypeBuilder<ActorFeedbackDictionary>& type) {
    type.Field("actor", &ActorFeedbackDictionary::actor);
    type.Field("feedbackEntries", &ActorFeedbackDictionary::feedbackEntries);
}

void QuestFeedbackDictionary::Describe(TypeBuilder<QuestFeedbackDictionary>& type) {
    type.Field("quest", &QuestFeedbackDictionary::quest);
    type.Field("feedbackEntries", &QuestFeedbackDictionary::feedbackEntries);
}

void ActorFeedbackGeneratorConfig::Describe(TypeBuilder<ActorFeedbackGeneratorConfig>& type) {
    type.Field("actorFeedbacks", &ActorFeedbackGeneratorConfig::actorFeedbacks);
    type.Field("questFeedbacks", &ActorFeedbackGeneratorConfig::questFeedbacks);
}

// Adds to the tables without clearing them, so it has to run once for each object: a second run
// would meet its own owners again and throw.
void ActorFeedbackGeneratorConfig::OnLoaded() {
    for (const auto& dictionary : actorFeedbacks) {
        if (dictionary)
            AddTable(actorFeedbackDict, IdOf(dictionary->actor), dictionary->feedbackEntries);
    }

    for (const auto& dictionary : questFeedbacks) {
        if (dictionary)
            AddTable(questFeedbackDict, IdOf(dictionary->quest), dictionary->feedbackEntries);
    }
}

std::span<const FeedbackData> ActorFeedbackGeneratorConfig::Lines(ActorId actor, FeedbackId remark) const {
    return FindLines(actorFeedbackDict, actor, remark);
}

std::span<const FeedbackData> ActorFeedbackGeneratorConfig::Lines(QuestId quest, FeedbackId remark) const {
    return FindLines(questFeedbackDict, quest, remark);
}

} // namespace Marovane::Conversations
