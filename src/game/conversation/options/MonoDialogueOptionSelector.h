#pragma once

#include "engine/scene/GameObject.h"
#include "game/conversation/options/DialogueOptionCollections.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::Conversations {

/// Works out afresh, at every call, what there is to talk about.
class MonoDialogueOptionSelector final : public InjectBehaviour, public IDialogueOptionSelector {
public:
    Ref<DialogueOptionCollection> collection;
    int maxOptions = 3; ///< Exceeded only when more than this must always be visible.

    static void Describe(TypeBuilder<MonoDialogueOptionSelector>& type);

    void GetEligibleOptions(IConversation& conversation, ActorId actor,
                            std::vector<ConversationOption>& output) override;

    /// While a quest has something to say, everyday blurbs are left out.
    void GetEligbleBlurbs(IConversation& conversation, ActorId actor, std::vector<Blurb>& output) override;
    void GetEligibleOverrideConversations(IConversation& conversation, ActorId actor,
                                          std::vector<OverrideConversation>& output) override;

private:
    void DefineInject(IInjectionDefiner& definer) override {
        definer.DefineAs<IDialogueOptionSelector>(this);
    }

    std::vector<DialogueOption> Eligible(IConversation& conversation, ActorId actor) const;
    std::vector<DialogueOption> Ranked(IConversation& conversation, ActorId actor, int limit) const;
};

} // namespace Marovane::Conversations
