/*
 * Types a spoken line into a label, styled by its emotion if there is a config for that, and
 * raises a field when the line is over. OnCreate builds the typewriter and has to run first, as
 * the other methods use it unchecked. OnChanged loads a line and restarts the typing; OnFlowUpdate
 * then reads the press, advances the typewriter and writes its output to the label.
 */
#include "game/widgets/dialogue/SpeechTextFlowComponent.h"

#include "game/contracts/input/IPlayerInput.h"
#include "game/core/injection/Inject.h"
#include "game/screens/records/SpeechData.h"

namespace Marovane::UI {

void SpeechTextFlowComponent::Describe(TypeBuilder<SpeechTextFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("speechData", &SpeechTextFlowComponent::speechData);
    type.Field("onComplete", &SpeechTextFlowComponent::onComplete);
    type.Field("shouldPause", &SpeechTextFlowComponent::shouldPause);
    type.Field("text", &SpeechTextFlowComponent::text).Required();
    type.Field("isSkippable", &SpeechTextFlowComponent::isSkippable);
    type.Field("nextDialogueArrow", &SpeechTextFlowComponent::nextDialogueArrow);
    type.Field("typewriterRunnerConfig", &SpeechTextFlowComponent::typewriterRunnerConfig).Required();
    type.Field("emotionStylingConfig", &SpeechTextFlowComponent::emotionStylingConfig);
}

void SpeechTextFlowComponent::OnCreate() {
    typewriter.emplace(typewriterRunnerConfig);
    // Read once, as the base for every line, so that font factors do not pile up. A range of 20 to
    // 40 with a factor of 1.5 gives 30 to 60 each time, not 45 to 90 on the second line.
    originalSizeRange = text->AutoSizeRange();
    text->SetAutoSized(true);
}

void SpeechTextFlowComponent::OnDisable() {
    FlowComponent::OnDisable();
    typewriter->Silence();
}

void SpeechTextFlowComponent::OnChanged() {
    const auto speech = GetData<SpeechData>(speechData);
    const std::string line = speech.content.Value();
    const EmotionStyleInfo style =
        emotionStylingConfig ? emotionStylingConfig->Style(line, speech.emotion) : EmotionStyleInfo{line};

    waitsForInput = speech.requireInputToContinue;
    text->SetAutoSizeRange(originalSizeRange.x * style.fontSize, originalSizeRange.y * style.fontSize);
    ShowArrow(false);

    typewriter->SetText(style.styledText);
    typewriter->Restart();
    typewriter->Output(*text);

    if (GetData<bool>(shouldPause))
        typewriter->Pause();
    else
        typewriter->Unpause();
}

void SpeechTextFlowComponent::OnFlowUpdate() {
    const bool isPressed = isSkippable && Inject::Get<IPlayerInput>()->IsInteractDown();
    // A line that cannot be skipped does not wait, whatever the speech asks, since its presses are
    // not read.
    const bool needsPress = isSkippable && waitsForInput;

    // Tested before the typewriter moves on, so one press either ends the line or skips the
    // typing, never both.
    if (typewriter->IsDone() && (isPressed || !needsPress))
        Raise(onComplete);
    else if (isPressed)
        typewriter->Skip();

    typewriter->Update();
    typewriter->Output(*text);

    if (typewriter->IsDone() && waitsForInput && !arrowShowing)
        ShowArrow(true);
}

void SpeechTextFlowComponent::ShowArrow(bool isShowing) {
    arrowShowing = isShowing;
    if (nextDialogueArrow)
        nextDialogueArrow->SetActive(isShowing);
}

} // namespace Marovane::UI
