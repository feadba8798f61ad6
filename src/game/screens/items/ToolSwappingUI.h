/*
 * Carries the state of a screen on which tools and palettes move between a backpack and a toolbox.
 * Each side has its list, a queue of the tiles that the player wants moved, and pairs of a trigger
 * and an event for the tiles that come and go. Tools and palettes have separate pairs, in line
 * with the two values of `pageDisplayMode`.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/records/InventoryItemUIData.h"

namespace Marovane::UI {

struct ToolSwappingObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    Stringable FLOW_FIELD(carriedName);
    Stringable FLOW_FIELD(stashName);
    bool FLOW_FIELD(showOverflowInstructionText);
    Event<> FLOW_FIELD(onConfirmToolsPalettes);

    // The tabs.
    int FLOW_FIELD(pageIndex);
    std::vector<Ref<Sprite>> FLOW_FIELD(pageSprites);
    std::vector<bool> FLOW_FIELD(pageHasNewItems);
    int FLOW_FIELD(pageDisplayMode); ///< 1 on a page of palettes, else 0.

    // The backpack. A tile arrives with a trigger, and leaves with the event that ends in Now.
    std::vector<InventoryItemUIData> FLOW_FIELD(carriedItems);
    // More than one request can wait here, and each is only a position. If tile 1 is erased from
    // the list first, the tile that was at 3 stands at 2, so a request for 3 would then reach the
    // wrong tile.
    EventQueue<int> FLOW_FIELD(onWantMoveCarriedItemIndex);
    bool FLOW_FIELD(isCarriedInventoryFull);
    bool FLOW_FIELD(isCarriedInventoryEmpty); ///< On any page.
    Trigger<int> FLOW_FIELD(triggerBackpackToolPoof);
    Event<int> FLOW_FIELD(triggerBackpackToolPoofNow);
    Trigger<int> FLOW_FIELD(triggerBackpackPalettePoof);
    Event<int> FLOW_FIELD(triggerBackpackPalettePoofNow);

    // The toolbox, likewise.
    std::vector<InventoryItemUIData> FLOW_FIELD(stashedItems);
    // Holds positions in `stashedItems`, not in `carriedItems`, and they shift in the same way
    // when a tile goes.
    EventQueue<int> FLOW_FIELD(onWantMoveStashedItemIndex);
    Trigger<int> FLOW_FIELD(triggerToolboxToolPoof);
    Event<int> FLOW_FIELD(triggerToolboxToolPoofNow);
    Trigger<int> FLOW_FIELD(triggerToolboxPalettePoof);
    Event<int> FLOW_FIELD(triggerToolboxPalettePoofNow);
};

class ToolSwappingCanvas final : public InstantiatableCanvas<ToolSwappingObjectData> {};

class ToolSwappingUI final : public InstantiatableUI<ToolSwappingCanvas> {
public:
    ToolSwappingUI()
        : InstantiatableUI(CachableAssets::ToolSwappingCanvas,
                           {.hiding = Hiding::DelayedQuietly, .isAnchored = true}) {}
};

} // namespace Marovane::UI
