/*
 * Turns the rules written for a quest into flat records, and runs the checks of those records.
 * Each written rule gives one record, so a quest can appear several times with different flags and
 * target states.
 */
#include "game/conversation/quests/QuestEntry.h"

#include "game/conversation/options/DialogueOptionCollections.h"
#include "game/core/IdentityOf.h"

#include <fmt/ranges.h>

namespace Marovane::Conversations {

// The exception is caught for each record, so a failure here does not keep the activator from
// initializing the others.
void ActivateableQuest::Initialize() const {
    try {
        for (const Ref<ActivationRule>& rule : activationRules) {
            // Thrown to share the log below with rules that fail by themselves. With rules A, null
            // and C, A is initialized, C is not, and the log lists all three.
            if (!rule)
                throw std::invalid_argument("a rule is missing");
            rule->Initialize({id});
        }
    } catch (const std::exception& exception) {
        std::vector<std::string> names;
        for (const Ref<ActivationRule>& rule : activationRules)
            names.push_back(rule ? rule->Name() : "null");

        Log::Error("failed to initalized, {}, {}, {}", id, fmt::join(names, ", "), exception.what());
    }
}

bool ActivateableQuest::IsEligibleForActivation() const {
    // An empty list holds and a missing rule counts as met, so such a record depends on its flags
    // alone.
    return std::ranges::all_of(activationRules, [&](const Ref<ActivationRule>& rule) {
        return !rule || rule->IsEligibleForActivation({id});
    });
}

void QuestEntry::Rule::Describe(TypeBuilder<Rule>& type) {
    type.Field("activationFlag", &Rule::activationFlag);
    type.Field("rules", &Rule::rules);
    type.Field("setStateTo", &Rule::setStateTo);
}

void QuestEntry::Describe(TypeBuilder<QuestEntry>& type) {
    type.Base<QuestIdDefinition>();
    type.Field("activationRules", &QuestEntry::activationRules);
    type.Field("dialogueOptions", &QuestEntry::dialogueOptions);
}

// Appends, because the activator gathers the records of all its quests in one list.
void QuestEntry::CreateActivators(std::vector<ActivateableQuest>& output) const {
    for (const Rule& rule : activationRules)
        output.push_back(
            {Id(), QuestActivationCategory::FlagOf(rule.activationFlag), IdOf(rule.setStateTo), rule.rules});
}

} // namespace Marovane::Conversations
