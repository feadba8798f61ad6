#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/flow/FlowComponent.h"
#include "game/widgets/typewriter/TypewriterRunner.h"

namespace Marovane::UI {

/// One answer in a list. The animator on its object shows and hides it.
class DialogueOptionFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<DialogueOptionFlowComponent>& type);

private:
    void OnCreate() override;
    void OnChanged() override;

    void Choose() { Raise(onClick, GroupIndex()); }
    void FollowWithSelection(bool isShowing);
    Routine SwitchAnimators(bool isShowing);
    Routine SelectAfterDelay();

    SerializedFlowField optionData;
    SerializedFlowField onClick;
    Handle<Label> text;
    Handle<Button> button;
    Handle<GameObject> nextDialogueArrow;
    std::string animBool;
    Handle<Animator> parentAnim;
    std::string parentAnimBool;
    Ref<TypewriterRunnerConfig> typewriterRunnerConfig;
    bool selectOnAppear = false; ///< Selected on appearing for a gamepad; offered first to a push otherwise.
    float selectDelay = 0.7f;

    std::optional<TypewriterRunner> typewriter;
    RoutineHandle pendingSwitch;
    bool selected = false;
};

} // namespace Marovane::UI
