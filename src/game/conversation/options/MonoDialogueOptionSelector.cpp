/*
 * Turns what the collection emits into the options, blurbs and override conversations that an
 * actor can offer now. Eligible gathers the raw entries, and Ranked keeps those that have an
 * option, sorted and cut to a limit. Options and overrides pass through Ranked, while blurbs come
 * straight from Eligible in the order of emission. Results are appended to the caller's output,
 * which is not cleared first.
 */
#include "game/conversation/options/MonoDialogueOptionSelector.h"

#include "engine/base/Text.h"

namespace Marovane::Conversations {

namespace {

// Equal ranks fall back on the reading order of the shown text, so the order of such options
// depends on the words and not on the data.
bool ComesBefore(const DialogueOption& left, const DialogueOption& right) {
    if (left.rank != right.rank)
        return left.rank > right.rank;
    return ComesBeforeInReading(left.entry->option.Text().Value(), right.entry->option.Text().Value());
}

// Walks from the back, so the lowest ranked go first, and an erase shifts only entries already
// visited. With a limit of 3 and four options of which the last is always visible, index 3 is
// skipped and index 2 is erased.
void TrimFromEnd(std::vector<DialogueOption>& options, int limit) {
    for (auto index = std::ssize(options) - 1; index >= 0 && std::ssize(options) > limit; --index) {
        if (!options[index].isAlwaysVisible)
            options.erase(options.begin() + index);
    }
}

} // namespace

void MonoDialogueOptionSelector::Describe(TypeBuilder<MonoDialogueOptionSelector>& type) {
    type.Field("collection", &MonoDialogueOptionSelector::collection);
    type.Field("maxOptions", &MonoDialogueOptionSelector::maxOptions);
}

void MonoDialogueOptionSelector::GetEligibleOptions(IConversation& conversation, ActorId actor,
                                                    std::vector<ConversationOption>& output) {
    for (const DialogueOption& option : Ranked(conversation, actor, maxOptions)) {
        const DialogueOptionEntry& entry = *option.entry;
        output.push_back(
            {entry.option.Text(), option.graph, entry.eventName, entry.isEndOfConversationOption});
    }
}

void MonoDialogueOptionSelector::GetEligbleBlurbs(IConversation& conversation, ActorId actor,
                                                  std::vector<Blurb>& output) {
    std::vector<DialogueOption> options = Eligible(conversation, actor);
    // Entries without an option still count here, since blurbs bypass Ranked.
    if (std::ranges::any_of(options, &DialogueOption::isImportantBlurb))
        std::erase_if(options, std::not_fn(&DialogueOption::isImportantBlurb));

    for (const DialogueOption& option : options) {
        for (const BlurbEntry& entry : option.entry->blurbs)
            output.push_back({entry.blurb.Text(), entry.emotion});
    }
}

void MonoDialogueOptionSelector::GetEligibleOverrideConversations(IConversation& conversation, ActorId actor,
                                                                  std::vector<OverrideConversation>& output) {
    // The limit is the largest int, so nothing is trimmed and an override that ranks below
    // maxOptions is still found. The highest ranked override comes out first.
    for (const DialogueOption& option : Ranked(conversation, actor, std::numeric_limits<int>::max())) {
        if (option.isOverride)
            output.push_back(
                {option.graph, option.entry->eventName, option.entry->isEndOfConversationOption});
    }
}

std::vector<DialogueOption> MonoDialogueOptionSelector::Eligible(IConversation& conversation,
                                                                 ActorId actor) const {
    std::vector<DialogueOption> options;
    // Without a collection the list stays empty, and the actor has nothing to offer.
    if (collection)
        collection->Emit(conversation, actor, options);
    return options;
}

std::vector<DialogueOption> MonoDialogueOptionSelector::Ranked(IConversation& conversation, ActorId actor,
                                                               int limit) const {
    std::vector<DialogueOption> ranked;
    for (const DialogueOption& option : Eligible(conversation, actor)) {
        if (!option.hasOption)
            continue;

        // The upper bound places an option after those it ties with, so full ties keep the order
        // of emission.
        ranked.insert(std::ranges::upper_bound(ranked, option, ComesBefore), option);
        TrimFromEnd(ranked, limit);
    }
    return ranked;
}

} // namespace Marovane::Conversations
