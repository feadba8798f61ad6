/*
 * Spreads a small pool of tiles over a long list. Each update derives the columns from the view's
 * width, sizes the content for all rows, and adds tiles until they cover the view. It then walks
 * the items from the first row in view, giving each to the tile at its index modulo the pool's
 * size. The pool does not shrink: tiles past the end of the list are switched off.
 */
#include "game/widgets/items/ItemGridFlowComponent.h"

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/screens/records/ControlData.h"
#include "game/widgets/items/ItemPicture.h"

namespace Marovane::UI {

void ItemGridFlowComponent::Describe(TypeBuilder<ItemGridFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("items", &ItemGridFlowComponent::items).Required();
    type.Field("selectedItem", &ItemGridFlowComponent::selectedItem);
    type.Field("onSelectedItemChanged", &ItemGridFlowComponent::onSelectedItemChanged);
    type.Field("onConfirm", &ItemGridFlowComponent::onConfirm);
    type.Field("cellSize", &ItemGridFlowComponent::cellSize);
    type.Field("spacing", &ItemGridFlowComponent::spacing);
}

void ItemGridFlowComponent::OnFlowUpdate() {
    const auto& list = *GetShared<std::vector<InventoryItemUIData>>(items);
    const int count = static_cast<int>(list.size());
    const ScrollView& view = *Owner().GetComponentInParent<ScrollView>();
    const Vec2 room = view.Viewport().Size();

    Grid grid;
    // With a room of 1000, cells of 200 and spacing of 16, 1016 / 216 gives 4 columns. The step
    // becomes 254 and a cell 238 wide, so that 4 * 238 + 3 * 16 fills the 1000.
    grid.columns = std::max(static_cast<int>((room.x + spacing) / (cellSize.x + spacing)), 1);
    grid.step = {(room.x + spacing) / grid.columns, cellSize.y + spacing};

    const int rows = (count + grid.columns - 1) / grid.columns;
    const float height = rows * grid.step.y + spacing;
    if (view.Content().Size().y != height)
        view.Content().SetSize(verticalAxis, height);

    // Two more than the whole steps that fit, as both edges can cut a row: a view of 500 with a
    // step of 216 holds 2, but scrolled to 215 it touches 4.
    const int rowsInView = static_cast<int>(std::max(room.y, 0.0f) / grid.step.y) + 2;
    while (std::ssize(tiles) < std::min(rowsInView * grid.columns, count))
        AddTile();

    const int first = static_cast<int>(std::max(view.Offset().y, 0.0f) / grid.step.y) * grid.columns;
    for (int index = first; index < first + std::ssize(tiles); ++index) {
        Tile& tile = tiles[index % tiles.size()];
        tile.index = index;
        tile.object->SetActive(index < count);
        if (index >= count)
            continue;

        Place(tile, grid);
        // With 16 tiles in 4 columns, scrolling down one row refills only tiles 0 to 3, now for
        // items 16 to 19.
        if (tile.data != list[index])
            Fill(tile, list[index]);
    }
}

void ItemGridFlowComponent::AddTile() {
    GameObject& pattern = Owner().Child(0);
    pattern.SetActive(false);

    GameObject& copy = Instantiate(pattern);
    copy.SetParent(&Owner(), Keep::Local);
    // The slot is captured, not the tile, because the vector may move its tiles as it grows.
    copy.RequireComponent<Button>().onClick.Add(this,
                                                [this, slot = tiles.size()] { Choose(tiles[slot].index); });
    tiles.push_back({&copy});
}

void ItemGridFlowComponent::Place(const Tile& tile, const Grid& grid) const {
    const Vec2 size = grid.step - spacing;
    const Vec2 corner = Vec2(tile.index % grid.columns, tile.index / grid.columns) * grid.step;
    const Vec2 center(corner.x + size.x / 2.0f, -(spacing + corner.y + size.y / 2.0f));

    RectTransform& rect = RectTransform::Require(*tile.object);
    if (rect.AnchoredPosition() == center && rect.SizeDelta() == size)
        return;

    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetSize(size);
    rect.SetAnchoredPosition(center);
}

void ItemGridFlowComponent::Fill(Tile& tile, const InventoryItemUIData& data) {
    tile.data = data;
    tile.object->GetComponentInChildren<ItemPicture>()->Show(data.itemStack.reference);
    tile.object->GetComponentInChildren<Label>()->SetText(data.name.Value());
}

void ItemGridFlowComponent::Choose(int index) {
    // The selection is emitted ahead of both events, and the confirmation comes last.
    EmitData(selectedItem, SelectedIndexData(index));
    Raise(onSelectedItemChanged, index);
    Raise(onConfirm);
}

} // namespace Marovane::UI
