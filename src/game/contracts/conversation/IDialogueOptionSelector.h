#pragma once

#include "framework/core/text/Stringable.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/core/injection/Alias.h"

#include <vector>

namespace Marovane {

/// Something the player can say, and the conversation that follows.
struct ConversationOption {
    Stringable content;
    std::shared_ptr<const ScriptGraph> graph;
    std::string eventName;
    bool isEnd = false; ///< It ends the talk, and has no conversation of its own.
};

/// A line with which an actor leads up to an option.
struct Blurb {
    Stringable content;
    Ref<EmotionEntry> emotion; ///< May be null.
};

/// A conversation that takes the place of an actor's usual one.
struct OverrideConversation {
    std::shared_ptr<const ScriptGraph> graph;
    std::string eventName;
    bool isEnd = false;
};

/// Gathers what there is to talk about with an actor. Each call appends to `output`, best first.
class IDialogueOptionSelector {
public:
    virtual ~IDialogueOptionSelector() = default;

    virtual void GetEligibleOptions(IConversation& conversation, ActorId actor,
                                    std::vector<ConversationOption>& output) = 0;
    virtual void GetEligbleBlurbs(IConversation& conversation, ActorId actor, std::vector<Blurb>& output) = 0;
    virtual void GetEligibleOverrideConversations(IConversation& conversation, ActorId actor,
                                                  std::vector<OverrideConversation>& output) = 0;
};

class DefaultDialogueOptionSelector : public IDialogueOptionSelector {
public:
    void GetEligibleOptions(IConversation&, ActorId, std::vector<ConversationOption>&) override {}
    void GetEligbleBlurbs(IConversation&, ActorId, std::vector<Blurb>&) override {}
    void GetEligibleOverrideConversations(IConversation&, ActorId,
                                          std::vector<OverrideConversation>&) override {}
};

using DialogueOptionSelectorAlias = ForwardingAlias<IDialogueOptionSelector, DefaultDialogueOptionSelector>;

} // namespace Marovane
