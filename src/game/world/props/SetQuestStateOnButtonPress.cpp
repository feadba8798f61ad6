/*
 * Polls two flags each frame, the tap's and the hotkey's, either of which may have no source. The
 * state is compared before it is set, so a flag that stays up does not set it again while the
 * quest remains there.
 */
#include "game/world/props/SetQuestStateOnButtonPress.h"

namespace Marovane::World {

void SetQuestStateOnButtonPress::Describe(TypeBuilder<SetQuestStateOnButtonPress>& type) {
    type.Field("entry", &SetQuestStateOnButtonPress::entry).Required();
    type.Field("state", &SetQuestStateOnButtonPress::state).Required();
    type.Field("buttonAction", &SetQuestStateOnButtonPress::buttonAction);
}

void SetQuestStateOnButtonPress::OnUpdate() {
    const bool pressed = (broadcaster && broadcaster->pressed) || (buttonAction && buttonAction->questSet);
    if (!pressed || questTracker->GetQuestState(entry->Id()) == state->State())
        return;
    questTracker->SetQuestState(entry->Id(), state->State());
}

} // namespace Marovane::World
