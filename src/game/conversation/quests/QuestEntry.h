#pragma once

#include "game/conversation/quests/ActivationRule.h"

namespace Marovane::Conversations {

class QuestDialogueOptions;

/// One way for the game itself to move a quest on.
struct ActivateableQuest {
    QuestId id;
    ActivationFlags flags;
    QuestState activateState; ///< Invalid leaves it to the activator.
    std::vector<Ref<ActivationRule>> activationRules;

    /// A rule that fails is logged, and those after it are skipped.
    void Initialize() const;
    bool IsEligibleForActivation() const;
};

class QuestEntry final : public QuestIdDefinition {
public:
    /// On an occasion of the category, if all the rules hold, the quest is set to the state.
    struct Rule {
        Ref<QuestActivationCategory> activationFlag;
        std::vector<Ref<ActivationRule>> rules;
        Ref<QuestStateConfig> setStateTo;

        static void Describe(TypeBuilder<Rule>& type);
    };

    std::vector<Rule> activationRules;
    Ref<QuestDialogueOptions> dialogueOptions;

    static void Describe(TypeBuilder<QuestEntry>& type);

    void CreateActivators(std::vector<ActivateableQuest>& output) const;
};

} // namespace Marovane::Conversations
