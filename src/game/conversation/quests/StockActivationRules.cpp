/*
 * Answers whether a quest may be activated, by comparing authored conditions with the services in
 * the ActivationContext. Most rules only read from it. UniqueForActorRule also shares state: its
 * Initialize enters the quest in a global list under the actor, and its test later reads that
 * list, so the quests concerned must be initialized before the test means anything.
 */
#include "game/conversation/quests/StockActivationRules.h"

#include "engine/base/Global.h"
#include "game/contracts/actors/IActor.h"
#include "game/core/IdentityOf.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Conversations {

namespace {

// Shared through Global by all UniqueForActorRule instances, because one rule has to know the
// quests that carry the others.
struct QuestsOfActors {
    std::map<ActorId, std::vector<QuestId>> connections;
};

bool IsAmong(QuestState state, const std::vector<Ref<QuestStateConfig>>& states) {
    // An empty list matches no state, so the result is then false.
    return std::ranges::any_of(states, [&](const auto& listed) { return IdOf(listed) == state; });
}

} // namespace

void FameLevelAtLeastActivationRule::Describe(TypeBuilder<FameLevelAtLeastActivationRule>& type) {
    type.Field("actor", &FameLevelAtLeastActivationRule::actor).Required();
    type.Field("level", &FameLevelAtLeastActivationRule::level);
}

bool FameLevelAtLeastActivationRule::IsEligibleForActivation(const ActivationContext& context) const {
    return context.fameTracker->GetCurrentLevelOfFame(IdOf(actor)) >= level;
}

void InventoryArithmeticActivationRule::Describe(TypeBuilder<InventoryArithmeticActivationRule>& type) {
    type.Field("actor", &InventoryArithmeticActivationRule::actor).Required();
    type.Field("item", &InventoryArithmeticActivationRule::item).Required();
    // The data key is "operator", which is a C++ keyword, so the member has another name.
    type.Field("operator", &InventoryArithmeticActivationRule::comparison);
    type.Field("count", &InventoryArithmeticActivationRule::count);
}

bool InventoryArithmeticActivationRule::IsEligibleForActivation(const ActivationContext& context) const {
    const IActor* holder = context.actorDictionary->FindActor(IdOf(actor));
    // A missing holder or an unset item counts as zero, and the comparison still runs: LessOrEqual
    // with a count of 0 then passes, while Greater with 0 fails.
    const int held = holder && item ? Items::ActorInventory::CountItems(*holder, item->Reference()) : 0;

    switch (comparison) {
    case Operator::Equals:
        return held == count;
    case Operator::NotEquals:
        return held != count;
    case Operator::Greater:
        return held > count;
    case Operator::GreaterOrEqual:
        return held >= count;
    case Operator::Less:
        return held < count;
    case Operator::LessOrEqual:
        return held <= count;
    }

    // Reached only when the stored value matches no enumerator. The rule then refuses activation.
    Log::Warning("Invalid operator: {}", static_cast<int>(comparison));
    return false;
}

void QuestStateEqualsActivationRule::Describe(TypeBuilder<QuestStateEqualsActivationRule>& type) {
    type.Field("quest", &QuestStateEqualsActivationRule::quest);
    type.Field("state", &QuestStateEqualsActivationRule::state);
}

bool QuestStateEqualsActivationRule::IsEligibleForActivation(const ActivationContext& context) const {
    // An unset quest makes the rule fail. A quest that was never set is compared by whatever state
    // the tracker reports for it.
    return quest && context.questTracker->GetQuestState(quest->Id()) == IdOf(state);
}

void OtherQuestStateEqualsAnyActivationRule::Describe(
    TypeBuilder<OtherQuestStateEqualsAnyActivationRule>& type) {
    type.Field("quest", &OtherQuestStateEqualsAnyActivationRule::quest);
    type.Field("states", &OtherQuestStateEqualsAnyActivationRule::states);
}

bool OtherQuestStateEqualsAnyActivationRule::IsEligibleForActivation(const ActivationContext& context) const {
    return quest && IsAmong(context.questTracker->GetQuestState(quest->Id()), states);
}

void StatesListSettings::Describe(TypeBuilder<StatesListSettings>& type) {
    type.Field("states", &StatesListSettings::states);
}

void UniqueForActorRule::Describe(TypeBuilder<UniqueForActorRule>& type) {
    type.Field("actor", &UniqueForActorRule::actor);
    type.Field("inactiveStates", &UniqueForActorRule::inactiveStates).Required();
}

void UniqueForActorRule::Initialize(const ActivationContext& context) const {
    // Without an actor there is nothing to be unique for, so nothing is recorded and the test
    // below passes.
    if (actor)
        Global<QuestsOfActors>().connections[actor->Id()].push_back(context.questId);
}

bool UniqueForActorRule::IsEligibleForActivation(const ActivationContext& context) const {
    if (!actor)
        return true;

    // The list includes the quest being tested, so that quest must be inactive too. If A and B
    // share an actor and B is in a state outside inactiveStates, both are refused until B returns
    // to a listed one. With no quests recorded, all_of gives true.
    return std::ranges::all_of(Global<QuestsOfActors>().connections[actor->Id()], [&](QuestId quest) {
        // With inactiveStates unset no quest counts as inactive, so a single recorded quest is
        // enough to refuse.
        return inactiveStates && IsAmong(context.questTracker->GetQuestState(quest), inactiveStates->states);
    });
}

} // namespace Marovane::Conversations
