#pragma once

#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/screens/records/SettingsData.h"

namespace Marovane::UI {

struct StudioEditObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    int FLOW_FIELD(money);
    Trigger<int> FLOW_FIELD(triggerSetMoney);
    Event<> FLOW_FIELD(onClose);

    // The tabs.
    std::vector<SettingsPageData> FLOW_FIELD(pages);
    int FLOW_FIELD(currentPage);
    Event<int> FLOW_FIELD(onPageChanged);
    bool FLOW_FIELD(changePage); ///< While a page is on its way out.
    Stringable FLOW_FIELD(shopHeaderTitle);

    // The tiles.
    std::vector<InventoryItemUIData> FLOW_FIELD(items);
    InventoryItemUIData FLOW_FIELD(selectedItemEntry); ///< The piece in use.
    SelectedIndexData FLOW_FIELD(selectedItem);
    Event<int> FLOW_FIELD(onItemSelected);
    bool FLOW_FIELD(navigableItemMenu);

    // The highlighted piece.
    Stringable FLOW_FIELD(shopSelectedItemName);
    bool FLOW_FIELD(showBuyActions);
    bool FLOW_FIELD(canAffordSelectedItem);
    Event<> FLOW_FIELD(onBuy);
    bool FLOW_FIELD(showUseActions);
    bool FLOW_FIELD(isCurrentlyUsedItem);
    Event<> FLOW_FIELD(onUse);

    // The page of wallpapers.
    bool FLOW_FIELD(isWallpaperMenu);
    bool FLOW_FIELD(showPartial); ///< Only the choice between painting it and picking another.
    Event<> FLOW_FIELD(onEdit);
    Event<> FLOW_FIELD(onNewWallpaper);
    Event<> FLOW_FIELD(onCloseBottomBoard);
    bool FLOW_FIELD(showConfirm); ///< Asks before a painted one is wiped.
    Event<> FLOW_FIELD(onConfirmWallpaper);
    Event<> FLOW_FIELD(onCancelWallpaper);
};

class StudioEditCanvas final : public InstantiatableCanvas<StudioEditObjectData> {};

class StudioEditUI final : public InstantiatableUI<StudioEditCanvas> {
public:
    StudioEditUI()
        : InstantiatableUI(CachableAssets::StudioEditCanvas,
                           {.hiding = Hiding::DelayedQuietly, .isAnchored = true}) {}
};

} // namespace Marovane::UI
