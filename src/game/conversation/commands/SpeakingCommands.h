#pragma once

#include "framework/services/localization/LocalizedString.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/items/ItemId.h"
#include "game/conversation/commands/CommandmentYieldInstruction.h"

// Each command starts at once. A line is said by the conversation's speaker, who shows the emotion meanwhile;
// the command fails if the conversation ends first.

namespace Marovane::Conversations {

class LineCommandConfig : public Asset {
public:
    bool releaseOnComplete = true; ///< Otherwise the window stays until the conversation ends.
    float endTimePadding = 0.0f;   ///< Seconds to linger after the line.

    static void Describe(TypeBuilder<LineCommandConfig>& type);
};

class BarkCommandConfig final : public LineCommandConfig {
public:
    Commandment Execute(std::shared_ptr<IConversation> conversation, std::string line,
                        EmotionId emotion) const;
};

class CommentCommandConfig final : public LineCommandConfig {
public:
    Commandment Execute(std::shared_ptr<IConversation> conversation, std::string line, ItemId reviewedItem,
                        EmotionId emotion) const;
};

/// Succeeds if the player accepts. A bidder who is kept waiting waves.
class BidCommandConfig final : public Asset {
public:
    LocalizedString accept;
    LocalizedString decline;

    Commandment Execute(std::shared_ptr<IConversation> conversation, ItemId reviewedItem,
                        std::string feedback, int bidAmount, EmotionId emotion) const;

    static void Describe(TypeBuilder<BidCommandConfig>& type);
};

class DisplayEmotionCommandmentConfig final : public Asset {
public:
    Ref<EmotionSourceEntry> emotionSource;

    Commandment Execute(IActor& actor, const EmotionEntry* emotion, float duration) const;

    static void Describe(TypeBuilder<DisplayEmotionCommandmentConfig>& type);
};

} // namespace Marovane::Conversations
