#pragma once

#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestActivator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/Inject.h"

#include <vector>

namespace Marovane::Conversations {

/// An occasion on which quests are tested: the start, a commission, a change.
class QuestActivationCategory final : public Asset {
public:
    std::uint32_t flag = 0;

    static void Describe(TypeBuilder<QuestActivationCategory>& type) {
        type.Field("flag", &QuestActivationCategory::flag);
    }

    static ActivationFlags FlagOf(const Ref<QuestActivationCategory>& category) {
        return {category ? category->flag : 0};
    }
};

struct ActivationContext {
    QuestId questId; ///< The quest that is being tested.
    InjectReference<IQuestTracker> questTracker{};
    InjectReference<IFameTracker> fameTracker{};
    InjectReference<IActorDictionary> actorDictionary{};
};

class ActivationRule : public Asset {
public:
    /// Once a run for each quest that lists the rule.
    virtual void Initialize(const ActivationContext&) const {}
    virtual bool IsEligibleForActivation(const ActivationContext& context) const = 0;
};

} // namespace Marovane::Conversations
