/*
 * Decides which windows give way to others. A StowController tracks its registered windows and
 * keeps a count of active ones per style; its rule says which styles are affected and whether
 * something blocks them now. Update compares the answer with the previous one and calls the window
 * only when it has changed.
 */
#include "game/dialogue/Stowing.h"

#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Dialogue {

void StowRule::Describe(TypeBuilder<StowRule>& type) {
    type.Field("stowMode", &StowRule::stowMode);
}

void StandardStowRule::Describe(TypeBuilder<StandardStowRule>& type) {
    type.Base<StowRule>();
    type.Field("triggeringStyle", &StandardStowRule::triggeringStyle);
}

// The triggering style is exempt, so its own windows do not push each other away.
bool StandardStowRule::AppliesTo(DialogueStyleId style) const {
    return style != IdOf(triggeringStyle);
}

bool StandardStowRule::IsBlocking(const ActiveWindowCounts& activeCount) const {
    const auto found = activeCount.find(IdOf(triggeringStyle));
    return found != activeCount.end() && found->second > 0;
}

void CharacterDialogueStowRule::Describe(TypeBuilder<CharacterDialogueStowRule>& type) {
    type.Base<StowRule>();
    type.Field("whitelist", &CharacterDialogueStowRule::whitelist);
    type.Field("blockingActor", &CharacterDialogueStowRule::blockingActor);
    type.Field("blockingConversation", &CharacterDialogueStowRule::blockingConversation).Required();
}

// Empty slots in the whitelist are skipped, and an empty whitelist affects no style.
bool CharacterDialogueStowRule::AppliesTo(DialogueStyleId style) const {
    return std::ranges::any_of(whitelist,
                               [&](const auto& listed) { return listed && listed->Id() == style; });
}

// Ignores the counts and asks the tracker instead. Without a conversation set it never blocks, and
// the tracker is not looked up.
bool CharacterDialogueStowRule::IsBlocking(const ActiveWindowCounts&) const {
    return blockingConversation && Inject::Get<IActorConversationTracker>()->IsInConversation(
                                       IdOf(blockingActor), *blockingConversation);
}

void StowRules::Describe(TypeBuilder<StowRules>& type) {
    type.Field("stowRules", &StowRules::stowRules);
}

void StowController::Update() {
    for (StowInstance& instance : instances) {
        const bool isActive = instance.window->IsActive();
        // Counts only transitions: a window that opens takes its style from 0 to 1, and staying
        // open adds nothing. Counting and judging share one pass, so a window listed before the
        // one that has just opened sees the new count at the next Update.
        if (std::exchange(instance.isActive, isActive) != isActive)
            activeCount[instance.style] += isActive ? 1 : -1;

        // An inactive window never gives way, so one that closes while stowed is restored here and
        // starts afresh when it is reused.
        const bool givesWay = isActive && rule->AppliesTo(instance.style) && rule->IsBlocking(activeCount);
        if (std::exchange(instance.hasGivenWay, givesWay) != givesWay)
            GiveWay(*instance.window, givesWay);
    }
}

// Each mode has its own pair of calls. The mode is read at every change, so it should stay the
// same while a window is giving way, or the undoing call would come from the other pair.
void StowController::GiveWay(IDialogueInstance& window, bool givesWay) const {
    if (rule->stowMode == StowMode::Stow)
        givesWay ? window.Stow() : window.UndoStow();
    else
        givesWay ? window.MakeSpace() : window.TakeSpace();
}

} // namespace Marovane::Dialogue
