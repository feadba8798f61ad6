#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/conversation/running/ManualConversation.h"
#include "game/screens/gallery/FeedScreens.h"

namespace Marovane::Dialogue {

/// Asks for a rating with a card in the feed of bids, at most once in four days, and never while the player is
/// leaving the career. A card withdrawn unanswered for a leaving that then fails does not count as a turn.
class PleaseRateSequence final : public Component {
public:
    Ref<ConversationIdDefinition> pleaseRateConversation;
    Ref<Conversations::StartConversationConfig> conversationConfig;
    Ref<ActorDefinition> mainCharacter;
    Handle<UI::BidCanvas> bidCanvas;
    bool hasShown = false; ///< Set it to never ask.

    static void Describe(TypeBuilder<PleaseRateSequence>& type);

    /// Does nothing in a scene without this component.
    static void Run();
    void Run2();

private:
    Routine Ask();
};

} // namespace Marovane::Dialogue
