/*
 * Shows or hides a loading canvas through its alpha and raycast blocking, and counts dots after a
 * text in a coroutine. Both rest on isShowing: SetShowing writes it and the dot loop runs only
 * while it holds, so Show has to come before AnimateText.
 */
#include "game/venue/curtains/UILoadingText.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Label.h"

namespace Marovane::VenueFlow {

void UILoadingText::Describe(TypeBuilder<UILoadingText>& type) {
    type.Field("canvas", &UILoadingText::canvas).Required();
    type.Field("loadingStick", &UILoadingText::loadingStick);
    type.Field("text", &UILoadingText::text);
    type.Method("AnimateText", &UILoadingText::AnimateText);
}

void UILoadingText::SetShowing(bool value) {
    isShowing = value;
    Cover(value);

    if (auto* animator = loadingStick ? loadingStick->GetComponent<Animator>() : nullptr)
        animator->SetBool("isShowing", value);
}

void UILoadingText::Cover(bool covers) {
    canvas->SetAlpha(covers ? 1.0f : 0.0f);
    canvas->SetBlocksRaycasts(covers);
}

// Takes the words by value, because the coroutine outlives the call that passed them by reference.
Routine UILoadingText::CountDots(std::string words) {
    constexpr float beat = 0.6f;

    // The flag is read once per round of four beats, so the dots may run on for up to 2.4 seconds
    // after hiding.
    while (isShowing) {
        for (const char* dots : {".", "..", "...", ""}) {
            text->SetText(words + dots);
            co_await WaitSeconds{beat};
        }
    }
    text->SetText(words);
}

} // namespace Marovane::VenueFlow
