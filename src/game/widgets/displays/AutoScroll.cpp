#include "game/widgets/displays/AutoScroll.h"

#include "engine/base/Time.h"

namespace Marovane::UI {

// A panel that is switched on to show the text has no opening button that is still pressed by then.
void AutoScroll::OnEnable() {
    Owner().RequireComponent<Scrollbar>().SetValue(1.0f);
}

void AutoScroll::OnUpdate() {
    auto& scrollbar = Owner().RequireComponent<Scrollbar>();
    const bool isShowing = animator && animator->GetBool("isShowing");
    const bool hasJustOpened = isShowing && !wasShowing;
    wasShowing = isShowing;

    const float height = textRect->Size().y;
    if (hasJustOpened || (openButton && openButton->CurrentState() == SelectionState::Pressed))
        scrollbar.SetValue(1.0f);
    else if (height > 0.0f)
        scrollbar.SetValue(scrollbar.Value() - scrollSpeed * Time::Delta() / height);
}

} // namespace Marovane::UI
