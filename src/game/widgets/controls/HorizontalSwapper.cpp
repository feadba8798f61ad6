/*
 * Keeps an index into a list of texts, shows the text at that index and tells listeners when the
 * index changes. Setting a value, moving and replacing the options all end in SetValue, so the
 * clamping and the event live in one place.
 */
#include "game/widgets/controls/HorizontalSwapper.h"

namespace Marovane::UI {

void HorizontalSwapper::SetValue(int wanted) {
    const int former = std::exchange(value, HasOptions() ? Clamp(wanted, 0, Count() - 1) : 0);
    text->SetText(HasOptions() ? options[value] : "");
    if (value != former)
        onValueChanged.Raise(value);
}

void HorizontalSwapper::SetOptions(const TextOptions& texts) {
    options.clear();
    for (const Stringable& option : texts)
        options.push_back(option.Value());
    // Sets the old index again to refresh the label. If the list became shorter, the index is
    // clamped and the event is raised.
    SetValue(value);
}

void HorizontalSwapper::Move(int steps) {
    // Adding the count keeps the remainder from going negative: with three options, one step left
    // from 0 gives (0 - 1 + 3) % 3 = 2.
    if (HasOptions())
        SetValue((value + steps + Count()) % Count());
}

void HorizontalSwapper::OnEnable() {
    left->onClick.Add(this, &HorizontalSwapper::MoveLeft);
    right->onClick.Add(this, &HorizontalSwapper::MoveRight);
}

void HorizontalSwapper::OnDisable() {
    if (left)
        left->onClick.RemoveAllOf(*this);
    if (right)
        right->onClick.RemoveAllOf(*this);
}

} // namespace Marovane::UI
