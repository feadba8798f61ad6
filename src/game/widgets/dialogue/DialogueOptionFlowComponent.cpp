/*
 * Shows one answer of a dialogue and moves the selection along with it. A change of the bound
 * option writes the text at once, while the animators and the selection follow after separate
 * delays in coroutines. OnCreate must come before the first change, since it makes the typewriter
 * that OnChanged uses.
 */
#include "game/widgets/dialogue/DialogueOptionFlowComponent.h"

#include "engine/ui/events/EventSystem.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/core/injection/Inject.h"
#include "game/screens/records/SpeechData.h"

namespace Marovane::UI {

namespace {

/// An option that is hidden and shown again within this time never starts to leave.
constexpr float switchDelay = 0.05f;

// Does nothing without a current event system; null clears the selection.
void Select(GameObject* object) {
    if (EventSystem* events = EventSystem::Current())
        events->SetSelected(object);
}

} // namespace

void DialogueOptionFlowComponent::Describe(TypeBuilder<DialogueOptionFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("optionData", &DialogueOptionFlowComponent::optionData);
    type.Field("onClick", &DialogueOptionFlowComponent::onClick);
    // The text and the button are used without a test, so they are required. The arrow and the
    // parent's animator are tested and may be left out.
    type.Field("text", &DialogueOptionFlowComponent::text).Required();
    type.Field("button", &DialogueOptionFlowComponent::button).Required();
    type.Field("nextDialogueArrow", &DialogueOptionFlowComponent::nextDialogueArrow);
    type.Field("animBool", &DialogueOptionFlowComponent::animBool);
    type.Field("parentAnim", &DialogueOptionFlowComponent::parentAnim);
    type.Field("parentAnimBool", &DialogueOptionFlowComponent::parentAnimBool);
    type.Field("typewriterRunnerConfig", &DialogueOptionFlowComponent::typewriterRunnerConfig).Required();
    type.Field("selectOnAppear", &DialogueOptionFlowComponent::selectOnAppear);
    type.Field("selectDelay", &DialogueOptionFlowComponent::selectDelay);
}

void DialogueOptionFlowComponent::OnCreate() {
    typewriter.emplace(typewriterRunnerConfig);
    button->onClick.Add(this, &DialogueOptionFlowComponent::Choose);
}

void DialogueOptionFlowComponent::OnChanged() {
    const auto option = GetData<DialogueOptionData>(optionData);

    typewriter->SetText(option.text.Value());
    // Nothing here advances the typewriter later, so the text is skipped ahead before Output
    // writes it to the label.
    typewriter->Skip();
    typewriter->Update();
    typewriter->Output(*text);

    // Hidden at 0.00 and shown again at 0.03, the first switch is stopped before its 0.05 seconds
    // are up. The animator gets true at 0.08 and never sees the false.
    pendingSwitch.Stop();
    pendingSwitch = StartCoroutine(SwitchAnimators(option.isShowing));

    // The arrow is switched off here but not on again when the option hides.
    if (option.isShowing && nextDialogueArrow)
        nextDialogueArrow->SetActive(false);
    if (selectOnAppear)
        FollowWithSelection(option.isShowing);
}

void DialogueOptionFlowComponent::FollowWithSelection(bool isShowing) {
    // The exchange gives the former state, so a change of text alone does not pull the selection
    // back to this option.
    if (std::exchange(selected, isShowing) == isShowing)
        return;

    Select(nullptr);
    EventSystem* events = EventSystem::Current();
    // Lets go of the first selection only if it is this button, so that another option's claim
    // survives this one's leaving.
    if (!isShowing && events && events->firstSelected.Get() == &button->Owner())
        events->firstSelected = {};
    if (isShowing)
        StartCoroutine(SelectAfterDelay());
}

// Waits before touching an animator, which gives OnChanged time to cancel the switch. The animator
// on its own object must exist.
Routine DialogueOptionFlowComponent::SwitchAnimators(bool isShowing) {
    co_await WaitSeconds{switchDelay};

    Owner().RequireComponent<Animator>().SetBool(animBool, isShowing);
    if (parentAnim)
        parentAnim->SetBool(parentAnimBool, isShowing);
}

Routine DialogueOptionFlowComponent::SelectAfterDelay() {
    co_await WaitSeconds{selectDelay};

    // With a gamepad in hand the answer is selected at once. Otherwise it is what the first push of the stick or
    // an arrow key selects, as a player who tapped the line and then takes up the gamepad would expect.
    if (Inject::Get<IActuationSelector>()->Current() == ActuationScheme::Gamepad)
        Select(&button->Owner());
    else if (EventSystem* events = EventSystem::Current())
        events->firstSelected = &button->Owner();
}

} // namespace Marovane::UI
