#pragma once

#include "engine/scene/GameObject.h"
#include "game/conversation/feedback/FeedbackDictionaries.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::Conversations {

class MonoActorFeedbackGenerator final : public InjectBehaviour, public IActorFeedbackGenerator {
public:
    Ref<ActorFeedbackGeneratorConfig> config;

    static void Describe(TypeBuilder<MonoActorFeedbackGenerator>& type);

    /// Any line of any candidate, all equally likely.
    FeedbackData GetFeedback(ActorId actorId, std::span<const FeedbackId> feedbackCandidates) override;

    /// A line of the first candidate that has any. Having none is an error.
    FeedbackData GetFeedback(QuestId questId, std::span<const FeedbackId> feedbackCandidates) override;

private:
    void DefineInject(IInjectionDefiner& definer) override {
        definer.DefineAs<IActorFeedbackGenerator>(this);
    }

    FeedbackData fallback{EmotionId::Invalid(), ConstString("Feedback not found.")};
    std::vector<FeedbackData> feedbackOptions; ///< Kept only for its memory.
};

} // namespace Marovane::Conversations
