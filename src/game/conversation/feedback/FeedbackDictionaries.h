#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/IActorFeedbackGenerator.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/quests/QuestDefinitions.h"

#include <map>

namespace Marovane::Conversations {

/// In data, a text id; or `{id: ..., line: ...}`, with the words to show when the language lacks it.
struct ActorLocalizedString {
    std::string id;
    std::string line;

    static void Describe(TypeBuilder<ActorLocalizedString>& type);
};

struct FeedbackEntry {
    Ref<FeedbackIdDefinition> feedbackId;
    Ref<EmotionEntry> emotion;
    std::vector<ActorLocalizedString> lines;

    static void Describe(TypeBuilder<FeedbackEntry>& type);
};

/// What one visitor says about paintings.
class ActorFeedbackDictionary final : public Asset {
public:
    Ref<ActorDefinition> actor;
    std::vector<FeedbackEntry> feedbackEntries;

    static void Describe(TypeBuilder<ActorFeedbackDictionary>& type);
};

/// What is said about a painting that is handed in for one quest.
class QuestFeedbackDictionary final : public Asset {
public:
    Ref<QuestIdDefinition> quest;
    std::vector<FeedbackEntry> feedbackEntries;

    static void Describe(TypeBuilder<QuestFeedbackDictionary>& type);
};

/// Each actor and each quest may have one dictionary.
class ActorFeedbackGeneratorConfig final : public Asset {
public:
    /// The lines of one kind of remark. All have the emotion of its first entry.
    using FeedbackGroup = std::vector<FeedbackData>;

    std::vector<Ref<ActorFeedbackDictionary>> actorFeedbacks;
    std::vector<Ref<QuestFeedbackDictionary>> questFeedbacks;

    static void Describe(TypeBuilder<ActorFeedbackGeneratorConfig>& type);
    void OnLoaded() override;

    std::span<const FeedbackData> Lines(ActorId actor, FeedbackId remark) const;
    std::span<const FeedbackData> Lines(QuestId quest, FeedbackId remark) const;

private:
    std::map<ActorId, std::map<FeedbackId, FeedbackGroup>> actorFeedbackDict;
    std::map<QuestId, std::map<FeedbackId, FeedbackGroup>> questFeedbackDict;
};

} // namespace Marovane::Conversations
