#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Marovane::UI {

/// Disables its object's CanvasGroup while another list holds as many controls as it may.
class SetInteractableWhenInventoryFull final : public Component {
public:
    static void Describe(TypeBuilder<SetInteractableWhenInventoryFull>& type) {
        type.Field("container", &SetInteractableWhenInventoryFull::container).Required();
        type.Field("maxItems", &SetInteractableWhenInventoryFull::maxItems);
        type.Field("toSelectOnFull", &SetInteractableWhenInventoryFull::toSelectOnFull);
    }

private:
    void OnUpdate() override;
    int CountItems();

    Handle<GameObject> container;
    int maxItems = 0;
    Handle<Selectable> toSelectOnFull; ///< Takes the selection from the controls that are disabled.

    std::vector<Selectable*> activeButtons; ///< Kept for its memory.
    bool wasFullLastFrame = false;
};

} // namespace Marovane::UI
