#pragma once

#include "framework/flow/FlowComponent.h"
#include "game/screens/records/InventoryItemUIData.h"

namespace Engine {
class ScrollView;
}

namespace Marovane::UI {

/// A list of items that may be very long, as the content of a ScrollView. It keeps only as many tiles as fill
/// the view, and hands those that scroll out to the items that scroll in. A click selects and confirms.
///
/// Its one child is the pattern of a tile: a Button, with an ItemPicture and a Label somewhere below it.
class ItemGridFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ItemGridFlowComponent>& type);

private:
    struct Tile {
        Handle<GameObject> object;
        int index = -1;
        InventoryItemUIData data{};
    };

    struct Grid {
        int columns = 1;
        Vec2 step{0.0f};
    };

    void OnInit() override { OnFlowUpdate(); }
    void OnFlowUpdate() override;

    void AddTile();
    void Place(const Tile& tile, const Grid& grid) const;
    void Choose(int index);
    static void Fill(Tile& tile, const InventoryItemUIData& data);

    SerializedFlowField items;
    SerializedFlowField selectedItem;
    SerializedFlowField onSelectedItemChanged;
    SerializedFlowField onConfirm;
    Vec2 cellSize{200.0f}; ///< Cells widen to fill a row.
    float spacing = 16.0f;

    std::vector<Tile> tiles; ///< Item i is shown by tile i modulo their number.
};

} // namespace Marovane::UI
