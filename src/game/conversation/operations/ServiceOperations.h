#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/quests/QuestDefinitions.h"

namespace Engine {
class GraphBindings;
}

namespace Marovane::UVS {

namespace ArtEvaluation {

inline constexpr std::string_view MissingFeedbackString = "ERR: Failed Evaluation";

struct Verdict {
    bool ableToEvaluate = false;
    bool matchesPreferences = false;
    int askPrice = 0; ///< Rounded up. A quest names no price.
    std::string feedback{MissingFeedbackString};
    EmotionId emotion;
};

Verdict Evaluate(ActorId actor, ItemId itemId);
Verdict Evaluate(QuestId quest, ItemId itemId);

} // namespace ArtEvaluation

namespace FameTracker {

float GetFame(const IActor& actor);

} // namespace FameTracker

/// Graphs cannot hold services, so each of these operations finds its own at every call.
void BindServiceOperations(GraphBindings& bindings);

} // namespace Marovane::UVS
