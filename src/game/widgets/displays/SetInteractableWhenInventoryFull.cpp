/*
 * Counts the enabled controls under a container in each frame and blocks its own CanvasGroup once
 * the limit is met.
 */
#include "game/widgets/displays/SetInteractableWhenInventoryFull.h"

#include "engine/ui/CanvasGroup.h"

namespace Marovane::UI {

void SetInteractableWhenInventoryFull::OnUpdate() {
    const bool isFull = CountItems() >= maxItems;
    Owner().RequireComponent<CanvasGroup>().SetInteractable(!isFull);

    // Only on the change to full; selecting in every frame would hold the selection there.
    if (isFull && !wasFullLastFrame && toSelectOnFull)
        toSelectOnFull->Select();
    wasFullLastFrame = isFull;
}

int SetInteractableWhenInventoryFull::CountItems() {
    activeButtons.clear();
    container->Visit([this](const GameObject& object) { object.AppendComponents(activeButtons); });
    return static_cast<int>(std::ranges::count_if(activeButtons, &Selectable::IsActiveAndEnabled));
}

} // namespace Marovane::UI
