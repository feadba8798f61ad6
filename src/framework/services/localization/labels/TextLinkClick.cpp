#include "framework/services/localization/labels/TextLinkClick.h"

#include "engine/os/Application.h"
#include "engine/ui/text/Label.h"

namespace Tolvex::Services {

void TextLinkClick::OnCreate() {
    Selectable::OnCreate();
    Owner().RequireComponent<Label>().SetRaycastTarget(true);
}

void TextLinkClick::OnPointerClick(PointerEventData& event) {
    Log::Info("Pointer Click");

    const auto link = Owner().RequireComponent<Label>().LinkAt(event.position, event.PressEventCamera());
    if (!link || link->empty())
        return;

    // The text may come from a dropped-in language table; OpenUrl takes nothing but web and mail addresses.
    Log::Info("Open link {}", *link);
    Application::OpenUrl(*link);
}

} // namespace Tolvex::Services
