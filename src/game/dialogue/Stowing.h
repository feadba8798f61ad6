#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/conversation/IConversation.h"
#include "game/contracts/conversation/IDialogueInstance.h"
#include "game/contracts/conversation/IDialogueStyles.h"

#include <map>

namespace Marovane::Dialogue {

enum class StowMode { Stow, MakeSpace };

/// How many windows of each style are showing.
using ActiveWindowCounts = std::map<DialogueStyleId, int>;

/// Says which windows give way, and when.
class StowRule : public Asset {
public:
    StowMode stowMode = StowMode::Stow;

    static void Describe(TypeBuilder<StowRule>& type);

    virtual bool AppliesTo(DialogueStyleId style) const = 0;
    virtual bool IsBlocking(const ActiveWindowCounts& activeCount) const = 0;
};

/// While a window of one style shows, those of every other style give way.
class StandardStowRule final : public StowRule {
public:
    Ref<DialogueStyleDefinition> triggeringStyle;

    static void Describe(TypeBuilder<StandardStowRule>& type);

    bool AppliesTo(DialogueStyleId style) const override;
    bool IsBlocking(const ActiveWindowCounts& activeCount) const override;
};

/// While an actor is in one kind of conversation, the listed styles give way.
class CharacterDialogueStowRule final : public StowRule {
public:
    std::vector<Ref<DialogueStyleDefinition>> whitelist;
    Ref<ActorIdDefinition> blockingActor;
    Ref<ConversationIdDefinition> blockingConversation;

    static void Describe(TypeBuilder<CharacterDialogueStowRule>& type);

    bool AppliesTo(DialogueStyleId style) const override;
    bool IsBlocking(const ActiveWindowCounts& activeCount) const override;
};

class StowRules final : public Asset {
public:
    std::vector<Ref<StowRule>> stowRules;

    static void Describe(TypeBuilder<StowRules>& type);
};

/// Enforces one rule. A window that stops showing while it has given way is brought back first.
class StowController {
public:
    explicit StowController(Ref<StowRule> rule) : rule(std::move(rule)) {}

    void Register(DialogueStyleId style, std::shared_ptr<IDialogueInstance> window) {
        instances.push_back({style, std::move(window)});
    }
    void Update();

private:
    struct StowInstance {
        DialogueStyleId style;
        std::shared_ptr<IDialogueInstance> window;
        bool isActive = false;
        bool hasGivenWay = false;
    };

    void GiveWay(IDialogueInstance& window, bool givesWay) const;

    Ref<StowRule> rule;
    std::vector<StowInstance> instances;
    ActiveWindowCounts activeCount;
};

} // namespace Marovane::Dialogue
