/*
 * Carries the state of a shop whose pages come in two kinds. A tiered page and the other pages
 * have a list, a selection and events of their own, and `pageDisplayMode` tells which set is in
 * use. The fields of the selected item exist once and serve both, so a change of page or of
 * selection has to bring them up to date.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"

namespace Marovane::UI {

struct ShopObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    bool FLOW_FIELD(constTrue);
    Stringable FLOW_FIELD(shopHeaderText);
    Event<> FLOW_FIELD(onClose);

    // The tabs.
    int FLOW_FIELD(pageIndex);
    std::vector<Ref<Sprite>> FLOW_FIELD(pageSprites);
    std::vector<bool> FLOW_FIELD(pageHasNewItems);
    bool FLOW_FIELD(showToggleTooltips);
    int FLOW_FIELD(pageDisplayMode); ///< 1 on a tiered page, else 0.

    // A tiered page.
    bool FLOW_FIELD(showBrushPreview);
    std::vector<InventoryItemUIData> FLOW_FIELD(tier1Items);
    SelectedIndexData FLOW_FIELD(tier1selectedIndex);
    Event<int> FLOW_FIELD(onTier1ItemSelected);
    // Check for -1 before using the value on `tier1Items`: turned into an unsigned index, it lies
    // far past the end.
    Event<int> FLOW_FIELD(onTier1ItemPointed); ///< -1 as the pointer leaves.
    ItemId FLOW_FIELD(previewBrushId);

    // Any other page.
    bool FLOW_FIELD(showQuantityToBuySwapper);
    std::vector<InventoryItemUIData> FLOW_FIELD(canvasOptions);
    SelectedIndexData FLOW_FIELD(selectedCanvas);
    Event<int> FLOW_FIELD(onCanvasOptionSelected);
    // As with the tiers, -1 is no index into `canvasOptions`.
    Event<int> FLOW_FIELD(onCanvasOptionPointed); ///< -1 as the pointer leaves.

    // The selected item.
    bool FLOW_FIELD(showPurchasePanel);
    Stringable FLOW_FIELD(itemTitle);
    Stringable FLOW_FIELD(itemDescription);
    int FLOW_FIELD(price);
    // Nothing in this record derives it from `price`, so write it anew when the price or the
    // player's money changes.
    bool FLOW_FIELD(canAffordItem);
    Event<> FLOW_FIELD(onPurchaseItem);
};

class ShopCanvas final : public InstantiatableCanvas<ShopObjectData> {};

class ShopUI final : public InstantiatableUI<ShopCanvas> {
public:
    ShopUI()
        : InstantiatableUI(CachableAssets::ShopCanvas,
                           {.hiding = Hiding::DelayedQuietly, .isAnchored = true}) {}
};

} // namespace Marovane::UI
