#pragma once

#include "game/contracts/quests/QuestDefinitions.h"

namespace Marovane::Conversations {

/// The quest tracker, asked about a quest and a state that authored data names. Either left unset asks
/// nothing: the quest is in no such state, has reached none, and is not moved.
namespace QuestProgress {

/// Whether the quest is in exactly that state.
bool IsAt(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state);

/// Whether the quest is in that state or one that comes after it.
bool HasReached(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state);

void MoveTo(const Ref<QuestIdDefinition>& quest, const Ref<QuestStateConfig>& state);

} // namespace QuestProgress

} // namespace Marovane::Conversations
