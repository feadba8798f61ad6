#include "MenusTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/os/Window.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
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

// A row that scrolls in under the first is seen as far as the list shows it: the frames and paintings of its tiles
// are drawn up to the edge of the list, as their cards are, and nothing of them past it.
TEST_F(ItemTiles, ARowHalfInViewShowsItsPaintingsUpToTheEdgeOfTheList) {
    const ItemId painting = items->GeneratePainting(Item("Canvases/Landscape"));
    Painting::PaintMaterialCache::RequestMaterial(painting, CacheTier::Full);
    Step(10);

    const std::shared_ptr<UI::InventoryUI> bag = UI::InventoryUI::GetCached();
    bag->Show();
    bag->Data().items.assign(12, {.itemStack = ItemStack(painting)});
    Step(30);

    // The first tile whose picture crosses the bottom of the list.
    RectTransform* picture = nullptr;
    const RectTransform* list = nullptr;
    GameObject* tile = nullptr;
    for (auto* flow : FindAll<UI::InventoryCanvas>()
                          .at(0)
                          ->Owner()
                          .GetComponentsInChildren<UI::InventoryItemFlowComponent>()) {
        auto& rect = RectTransform::Require(*flow->Owner().FindChild("Picture"));
        const Engine::Mask* mask = rect.Owner().GetComponentInParent<Engine::Mask>();
        if (!mask)
            continue;
        const RectTransform& window = RectTransform::Require(mask->Owner());
        const auto corners = rect.WorldCorners();
        const float bottom = window.InverseTransformPoint(corners[0]).y;
        const float top = window.InverseTransformPoint(corners[1]).y;
        if (bottom < window.LocalRect().Min().y && top > window.LocalRect().Min().y + 10.0f) {
            picture = &rect;
            list = &window;
            tile = &flow->Owner();
            break;
        }
    }
    ASSERT_NE(picture, nullptr) << "a tile's picture crosses the bottom of the list";

    const auto shot = [] {
        Window::SkipDrawing(false);
        Step();
        Window::SkipDrawing(true);
        return Graphics::Screenshot();
    };
    const Bitmap shown = shot();
    for (Renderer* renderer : tile->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(false);
    const Bitmap bare = shot();

    // Of a grid of points over the picture, how many the tile's models change: inside the list, and on the bag's
    // own card below it, where the town, which moves on between the two pictures, does not yet show.
    const Camera& camera = *Canvas::Of(*tile)->EventCamera();
    const Rect area = picture->LocalRect();
    const float edge = list->LocalRect().Min().y;
    int inside = 0;
    int changedInside = 0;
    std::vector<std::string> changedBelow;
    for (float x = 0.1f; x <= 0.9f; x += 0.1f) {
        for (float y = 0.0f; y <= 1.0f; y += 0.05f) {
            const Vec3 point =
                picture->TransformPoint(Vec3(area.x + area.width * x, area.y + area.height * y, 0.0f));
            const float inList = list->InverseTransformPoint(point).y - edge;
            if (std::abs(inList) < 3.0f || inList < -20.0f)
                continue; // the edge's own antialiased pixels, and the town
            const Vec3 pixel = camera.WorldToScreenPoint(point);
            const int px = static_cast<int>(pixel.x);
            const int py = static_cast<int>(pixel.y);
            if (px < 0 || py < 0 || px >= shown.Width() || py >= shown.Height())
                continue;
            const bool isChanged = shown.At(px, py) != bare.At(px, py);
            if (inList > 0.0f) {
                ++inside;
                changedInside += isChanged ? 1 : 0;
            } else if (isChanged)
                changedBelow.push_back(fmt::format("{:.1f}, {:.2f}", x, y));
        }
    }
    ASSERT_GT(inside, 0);
    // The rest of the points lie on the mat between the frame and the painting, where the card shows.
    EXPECT_GT(changedInside, inside / 4)
        << "of " << inside << " points in view, the frame and painting drew on";
    EXPECT_THAT(changedBelow, testing::IsEmpty()) << "points below the list, by share of the picture";

    bag->Hide();
    Painting::PaintMaterialCache::ReleaseMaterial(painting, CacheTier::Full);
    Step(30);
}

} // namespace
} // namespace Marovane::Menus
