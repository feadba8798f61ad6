/*
 * Picks a random remark from the config's lines. For an actor, the lines of all candidates are
 * pooled before the draw; for a quest, the order of the candidates is their priority. Both return
 * the same fallback when nothing is found, but only the quest lookup logs an error.
 */
#include "game/conversation/feedback/MonoActorFeedbackGenerator.h"

#include "game/core/collections/CollectionsExtensions.h"

#include <fmt/ranges.h>

namespace Marovane::Conversations {

void MonoActorFeedbackGenerator::Describe(TypeBuilder<MonoActorFeedbackGenerator>& type) {
    type.Field("config", &MonoActorFeedbackGenerator::config).Required();
}

FeedbackData MonoActorFeedbackGenerator::GetFeedback(ActorId actorId,
                                                     std::span<const FeedbackId> feedbackCandidates) {
    feedbackOptions.clear();
    // If one candidate has three lines and another has one, the first is heard three times out of
    // four.
    for (const FeedbackId candidate : feedbackCandidates)
        std::ranges::copy(config->Lines(actorId, candidate), std::back_inserter(feedbackOptions));

    return CollectionsExtensions::TryRandom(feedbackOptions).value_or(fallback);
}

FeedbackData MonoActorFeedbackGenerator::GetFeedback(QuestId questId,
                                                     std::span<const FeedbackId> feedbackCandidates) {
    for (const FeedbackId candidate : feedbackCandidates) {
        if (const auto line = CollectionsExtensions::TryRandom(config->Lines(questId, candidate)))
            return *line;
    }

    Log::Error("No feedback found for candidates: {}", fmt::join(feedbackCandidates, ", "));
    return fallback;
}

} // namespace Marovane::Conversations
