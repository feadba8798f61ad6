/*
 * Turns button clicks into flow events with a minimum rest between them, and has a variant that
 * also fills an input field with random text.
 */
#include "game/widgets/bindings/ButtonBindings.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/ui/controls/Button.h"

namespace Marovane::UI {

void ButtonFlowComponent::OnInit() {
    auto* button = Owner().GetComponent<Button>();
    // The flag is set even when there is no button, so a button added later is not picked up by
    // another OnInit.
    if (!std::exchange(initialized, true) && button)
        button->onClick.Add(this, &ButtonFlowComponent::OnClick);
}

void ButtonFlowComponent::OnClick() {
    const float now = Time::UnscaledNow();
    // A click that is held back also restarts the rest. With restSeconds 0.5, after a click raised
    // at 10.0 those at 10.4 and 10.8 are both dropped.
    if (now - std::exchange(lastClickTime, now) >= restSeconds)
        Raise(onClick);
}

void ButtonFlowComponent::Describe(TypeBuilder<ButtonFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("onClick", &ButtonFlowComponent::onClick).Shorthand();
    type.Field("restSeconds", &ButtonFlowComponent::restSeconds);
}

void ButtonInputFieldRandomValueComponent::OnClick() {
    // The rest applies only to the event; the text below is replaced on each click.
    ButtonFlowComponent::OnClick();

    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The indexing below needs Range to leave out its upper bound, which makes this 5 to 14
    // characters long.
    std::string text(Random::Shared().Range(5, 15), ' ');
    for (char& letter : text)
        letter = alphabet[Random::Shared().Range(0, static_cast<int>(alphabet.size()))];
    inputField->SetText(std::move(text));
}

void ButtonInputFieldRandomValueComponent::Describe(TypeBuilder<ButtonInputFieldRandomValueComponent>& type) {
    type.Base<ButtonFlowComponent>();
    type.Field("inputField", &ButtonInputFieldRandomValueComponent::inputField).Required();
}

} // namespace Marovane::UI
