#pragma once

#include "engine/base/Global.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"

namespace Marovane::UI {

struct InventoryObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    std::vector<InventoryItemUIData> FLOW_FIELD(items);
    SelectedIndexData FLOW_FIELD(selectedItem);
    Event<int> FLOW_FIELD(onNewItemSelected);
    int FLOW_FIELD(unviewedCanvases);

    bool FLOW_FIELD(showLimitCount);
    int FLOW_FIELD(limitCount);
    int FLOW_FIELD(limitMax);

    bool FLOW_FIELD(canConfirm);
    Event<> FLOW_FIELD(onConfirm);
    Event<> FLOW_FIELD(onClose);
    Event<> FLOW_FIELD(onClickOutside);
};

class InventoryCanvas final : public InstantiatableCanvas<InventoryObjectData> {};

/// Lets the player choose one item, or none.
class InventoryUI final : public InstantiatableUI<InventoryCanvas> {
public:
    InventoryUI()
        : InstantiatableUI(CachableAssets::InventoryCanvas,
                           {.hiding = Hiding::Delayed, .delay = 2.0f, .isAnchored = true}) {}

    /// The screen that the dialogs share. Another is made once its canvas is gone, as after a change of scene.
    static std::shared_ptr<InventoryUI> GetCached() {
        std::shared_ptr<InventoryUI>& cached = Global<Cache>().screen;
        if (!cached || !cached->HasCanvas())
            cached = std::make_shared<InventoryUI>();

        return cached;
    }

private:
    struct Cache {
        std::shared_ptr<InventoryUI> screen;
    };
};

} // namespace Marovane::UI
