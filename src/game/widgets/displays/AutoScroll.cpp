#include "game/widgets/displays/AutoScroll.h"

#include "engine/base/Time.h"

namespace Marovane::UI {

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
