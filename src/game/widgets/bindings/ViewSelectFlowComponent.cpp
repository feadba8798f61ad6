#include "game/widgets/bindings/ViewSelectFlowComponent.h"

#include "framework/flow/InstantiatableCanvas.h"

namespace Marovane::UI {

void ViewSelectFlowComponent::OnChanged() {
    if (isLocked)
        return;

    const int page = GetData<int>(selectedPage);
    for (int index = 0; index < std::ssize(panels); ++index)
        panels[index]->SetActive(index == page);

    // The page still counts as changed, so the canvas calls this again.
    isLocked = true;
    Log::Guard([this] { Manager()->ForceReprocessGroups(); });
    isLocked = false;
}

} // namespace Marovane::UI
