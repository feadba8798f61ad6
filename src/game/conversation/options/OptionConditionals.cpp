/*
 * Answers whether a quest is at a state, the day is in a phase or an actor is near home. The
 * answers come from QuestProgress and the injected services at the moment of asking, and the
 * conditions themselves hold only what the data gave them.
 */
#include "game/conversation/options/OptionConditionals.h"

#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/conversation/quests/QuestProgress.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

void QuestStateEqualsConversationOptionConditional::Describe(
    TypeBuilder<QuestStateEqualsConversationOptionConditional>& type) {
    type.Field("quest", &QuestStateEqualsConversationOptionConditional::quest);
    type.Field("state", &QuestStateEqualsConversationOptionConditional::state);
}

bool QuestStateEqualsConversationOptionConditional::SatisfiesCondition() const {
    return QuestProgress::IsAt(quest, state);
}

void TimeOfDayConversationOptionConditional::Describe(
    TypeBuilder<TimeOfDayConversationOptionConditional>& type) {
    type.Field("dayPhase", &TimeOfDayConversationOptionConditional::dayPhase);
}

bool TimeOfDayConversationOptionConditional::SatisfiesCondition() const {
    // The phase is tested first, because without one there is no id to compare with the clock.
    return dayPhase && Inject::Get<IGameTime>()->CurrentPhase() == dayPhase->Id();
}

void ActorIsHome::Describe(TypeBuilder<ActorIsHome>& type) {
    type.Field("actor", &ActorIsHome::actor);
    type.Field("distanceTolerance", &ActorIsHome::distanceTolerance);
}

bool ActorIsHome::SatisfiesCondition() const {
    if (!actor)
        return true;

    const IActor* found = Inject::Get<IActorDictionary>()->FindActor(actor->Id());
    // An actor that the dictionary does not find counts as not at home, and the test also keeps
    // the position from being read through a null pointer.
    return found && Inject::Get<IActorHomeTracker>()
                        ->GetHome(actor->Id())
                        ->IsInLocation(found->Position(), distanceTolerance);
}

} // namespace Marovane::Conversations
