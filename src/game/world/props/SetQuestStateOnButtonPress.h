#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/injection/Inject.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"
#include "game/widgets/hotkeys/ButtonHotkeys.h"

namespace Marovane::World {

/// Moves a quest to a state when the button on its object is pressed, by a tap or by its hotkey. A quest
/// already in that state is left alone, so that nobody hears of a change.
class SetQuestStateOnButtonPress final : public Component {
public:
    Ref<QuestIdDefinition> entry;
    Ref<QuestStateConfig> state;
    Handle<UI::InvokeButtonInputAction> buttonAction;

    static void Describe(TypeBuilder<SetQuestStateOnButtonPress>& type);

private:
    void OnCreate() override { broadcaster = Owner().GetComponent<UI::UIStateBroadcaster>(); }
    void OnUpdate() override;

    Handle<UI::UIStateBroadcaster> broadcaster;
    InjectReference<IQuestTracker> questTracker;
};

} // namespace Marovane::World
