#include "MenusTest.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/screens/items/InventoryUI.h"
#include "game/widgets/items/ItemTiles.h"

namespace Marovane::Menus {
namespace {

class ItemTiles : public MenusTest {
protected:
    /// The one tile of the bag, which each new list reuses.
    static bool IsMarkedNew() {
        const auto tiles = FindAll<UI::InventoryCanvas>()
                               .at(0)
                               ->Owner()
                               .GetComponentsInChildren<UI::InventoryItemFlowComponent>();
        EXPECT_EQ(tiles.size(), 1u);
        return tiles.at(0)->Owner().FindChild("New")->IsActiveSelf();
    }
};

TEST_F(ItemTiles, AReusedTileMarksOnlyAnUnseenCanvasAsNew) {
    const ItemId canvas = items->GeneratePainting(Item("Canvases/Square"));
    Painting::PaintMaterialCache::RequestMaterial(canvas, CacheTier::Full);
    Step(10);
    ASSERT_TRUE(items->GetPaintingData(canvas).IsPaintable());

    const struct {
        const char* name;
        ItemId item;
    } cases[] = {
        {"a brush", Item("Brushes/Round")},
        {"a painting that cannot be painted on", items->GeneratePainting(Item("Canvases/Round"))},
    };
    const std::shared_ptr<UI::InventoryUI> bag = UI::InventoryUI::GetCached();
    bag->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Data().items = {{.itemStack = ItemStack(canvas)}};
        Step(2);
        ASSERT_TRUE(IsMarkedNew());

        bag->Data().items = {{.itemStack = ItemStack(c.item)}};
        Step(2);
        EXPECT_FALSE(IsMarkedNew());
    }

    bag->Hide();
    Painting::PaintMaterialCache::ReleaseMaterial(canvas, CacheTier::Full);
    Step(30);
}

} // namespace
} // namespace Marovane::Menus
