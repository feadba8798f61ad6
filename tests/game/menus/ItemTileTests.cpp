#include "MenusTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/ui/Canvas.h"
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

/// Whether a colour that was drawn lies between two, as the antialiased edge of a white number on a teal badge does.
bool IsBetween(Color32 drawn, const Color& from, const Color& to) {
    const Color bytes = Color::FromBytes(drawn);
    const Vec3 seen(bytes.r, bytes.g, bytes.b);
    const Vec3 start(from.r, from.g, from.b);
    const Vec3 along = Vec3(to.r, to.g, to.b) - start;
    const float length = glm::dot(along, along);
    const float share = length > 0.0f ? glm::clamp(glm::dot(seen - start, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::distance(seen, start + share * along) < 0.12f;
}

// A canvas hangs in a frame as wide as its tile, which stands out of the card towards the eye: the count of a stack
// and the mark of what is new, in the tile's corners, are read over the frame's corners rather than hidden behind
// its bars.
TEST_F(ItemTiles, TheMarksInATilesCornersAreSeenOverTheFrameOfItsCanvas) {
    const ItemId painting = items->GeneratePainting(Item("Canvases/Landscape"));
    Painting::PaintMaterialCache::RequestMaterial(painting, CacheTier::Full);
    Step(10);

    const struct {
        const char* name;
        ItemStack stack;
        const char* part;
        const char* colour;
        const char* inner; ///< What is drawn on it or round it.
    } cases[] = {
        {"the count of a stack of blank canvases", ItemStack(Item("Canvases/Landscape"), 3), "Count", "teal",
         "white"},
        {"the mark of a painting not yet seen", ItemStack(painting), "New", "accent", "paper"},
    };
    const std::shared_ptr<UI::InventoryUI> bag = UI::InventoryUI::GetCached();
    bag->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Data().items = {{.itemStack = c.stack}};
        Step(30);

        GameObject& tile = FindAll<UI::InventoryCanvas>()
                               .at(0)
                               ->Owner()
                               .GetComponentsInChildren<UI::InventoryItemFlowComponent>()
                               .at(0)
                               ->Owner();
        GameObject& part = *tile.FindChild(c.part);
        ASSERT_TRUE(part.IsActiveSelf());
        ASSERT_FALSE(tile.FindChild("Picture")->GetComponentsInChildren<Renderer>().empty())
            << "the frame is shown";

        Window::SkipDrawing(false);
        Step();
        Window::SkipDrawing(true);
        const Bitmap picture = Graphics::Screenshot();

        auto& rect = dynamic_cast<RectTransform&>(part.GetTransform());
        const Camera& camera = *Canvas::Of(part)->EventCamera();
        const Rect area = rect.LocalRect();
        std::vector<std::string> hidden;
        for (float x = 0.25f; x <= 0.75f; x += 0.125f) {
            for (float y = 0.25f; y <= 0.75f; y += 0.125f) {
                const Vec3 point =
                    rect.TransformPoint(Vec3(area.x + area.width * x, area.y + area.height * y, 0.0f));
                const Vec3 pixel = camera.WorldToScreenPoint(point);
                const Color32 drawn = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
                if (!IsBetween(drawn, *ColorTable::Find(c.colour), *ColorTable::Find(c.inner)))
                    hidden.push_back(fmt::format("{}, {}: {}", x, y, Color::FromBytes(drawn).ToHex()));
            }
        }
        EXPECT_THAT(hidden, testing::IsEmpty()) << "of its points, by share of its width and height";
    }

    bag->Hide();
    Painting::PaintMaterialCache::ReleaseMaterial(painting, CacheTier::Full);
    Step(30);
}

} // namespace
} // namespace Marovane::Menus
