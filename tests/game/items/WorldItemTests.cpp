/*
 * Puts items into a live scene and checks what the player would see of them: models in slots,
 * paintings with their paint, a door, wallpapers and a spawner. Scenes come from YAML snippets,
 * and items reach them through the inventories that Of returns, so a test gives or takes a stack
 * and then looks at the components that follow it. Effects that settle over frames need Step,
 * StepSeconds or AwaitPaint before a check. Results are read from bounds, screenshots and the log,
 * where taking the entries beforehand keeps a later count to the action under test.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/items/catalog/BetterItemDatabase.h"
#include "game/items/entries/ItemEntry.h"
#include "game/items/inventories/Inventory.h"
#include "game/items/inventories/MonoStockpileDictionary.h"
#include "game/items/world/PresentingSlotInventory.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/drawing/PaintMaps.h"
#include "game/saving/Marshaller.h"
#include "support/ItemsTest.h"
#include "support/Repainting.h"
#include "support/Sketch.h"

namespace Marovane::Items {
namespace {

class WorldItems : public ItemsTest {
protected:
    WorldItems() : ItemsTest({960, 800}) {}

    // The snippet passes through fmt::format, so its literal braces are doubled and the single
    // pair takes halfHeight. The camera is orthographic: halfHeight world units fit above the
    // centre of the picture and as many below it.
    static void AddCamera(float halfHeight) {
        SpawnYaml(fmt::format(R"(
children:
  - position: [0, 0, -10]
    components: [!Camera {{isOrthographic: true, orthographicSize: {}, backgroundColor: paperEdge}}]
  - rotation: [35, 25, 0]
    components: [!Light {{type: Directional, color: FFE6BE, intensity: 0.8}}, !SceneLighting {{}}]
)",
                              halfHeight));
    }

    // The ledge lies 0.375 below the stand's origin, which is the height at which the turned
    // painting's lower edge is expected further down.
    static PresentingSlotInventory& AddStand() {
        return SpawnYaml(R"(
components: [!BareActor {id: 2}, !PresentingSlotInventory {slot: Ledge}]
children: [{name: Ledge, position: [0, -0.375, 0]}]
)")
            .RequireComponent<PresentingSlotInventory>();
    }

    // Casts sideways from the item interface to the component behind it. The item must not be
    // null, and it needs a MeshRenderer on itself or below, since the result is used unchecked.
    static Bounds BoxOf(ISpawnedItem* item) {
        return dynamic_cast<Component&>(*item).Owner().GetComponentInChildren<MeshRenderer>()->WorldBounds();
    }
};

TEST_F(WorldItems, APaintedCanvasLooksTheSameAfterASaveAndADeletedCache) {
    using namespace Painting;
    Sketch sketch;
    sketch.Use(BrushNamed("Bristle"), Color(0.1f, 0.4f, 0.8f), 0.06f).Line({-0.4f, -0.2f}, {0.4f, -0.1f});
    sketch.Use(BrushNamed("Leaves"), Color(0.2f, 0.6f, 0.2f), 0.05f).Line({-0.3f, 0.2f}, {0.3f, 0.1f});

    PaintingData painting = items->GetPaintingData(items->GeneratePainting(IdOf("Canvases/Landscape")));
    painting.inputStream = sketch.Stream();
    painting.ApplyChanges();
    Of(Stand).Give(ItemStack(painting.Reference()));
    AddCamera(0.5f);

    // Each look builds a fresh stand, so the picture comes from what the inventory holds at that
    // moment. The stand is destroyed at once, or the next look would show two on the same spot.
    const auto look = [&] {
        GameObject& stand = AddStand().Owner();
        AwaitPaint();
        Step();
        Bitmap picture = Graphics::Screenshot();
        stand.DestroyNow();
        return picture;
    };
    const Bitmap before = look();
    const Saving::SaveBytes save = Save();

    // A new game with an unpainted canvas gives a picture that must differ clearly from the first.
    // Without this, two blank pictures would pass the comparison at the end.
    Begin();
    Of(Stand).Give(ItemStack(IdOf("Canvases/Landscape")));
    EXPECT_GT(LargestDifference(look(), before), 100) << "the picture showed a blank canvas";

    // With the cache emptied, the paint has to be made again for the reloaded painting. Taking the
    // log here drops earlier entries, so the single "Cache miss" counted below belongs to the
    // reload.
    PaintMaterialCache::ClearCacheForContext({0});
    log.Take(LogLevel::Info);
    ASSERT_TRUE(Begin(save));
    const Bitmap after = look();
    KeepPicture("reloaded-canvas", after);
    // Not one pixel may differ: painting the stored strokes again has to give exactly the same
    // result.
    EXPECT_EQ(LargestDifference(after, before), 0);
    EXPECT_EQ(log.Take(LogLevel::Info, "Cache miss"), 1);
}

TEST_F(WorldItems, ASlotFollowsItsInventoryOnlyWhileItIsEnabled) {
    const ItemStack pen(IdOf("Brushes/Pen"));
    PresentingSlotInventory& slot = AddStand();

    Of(Stand).Give(pen);
    // The handle turns false once its object is gone, so it can be tested after the transfer
    // without touching a destroyed item.
    const Handle<ISpawnedItem> shown = slot.SpawnedItem();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Id(), pen.reference);

    ASSERT_TRUE(TryTransfer(Of(Stand), Of(Player), pen));
    Step();
    EXPECT_FALSE(shown);

    Of(Stand).Give(pen);
    Saving::Marshaller::ClearLoadedState();
    // Disabling the slot drops its item without waiting for a Step, and emptying and refilling the
    // inventory meanwhile must not bring one back.
    slot.SetEnabled(false);
    EXPECT_FALSE(slot.SpawnedItem());
    Of(Stand).Clear();
    Of(Stand).Give(pen);
    EXPECT_FALSE(slot.SpawnedItem());
}

TEST_F(WorldItems, ATurnAlwaysFinishesItsReply) {
    PresentingSlotInventory& slot = AddStand();

    // A second turn replaces the first, whose reply is completed at once so that nobody goes on
    // waiting for it.
    const auto interrupted = slot.Resolve({.rotationIndex = 1});
    const auto turn = slot.Resolve({.rotationIndex = 3});
    EXPECT_TRUE(interrupted->IsDone());
    // The turn takes between 0.2 and 0.4 seconds: still under way at the first check, finished at
    // the second.
    StepSeconds(0.2);
    EXPECT_FALSE(turn->IsDone());
    StepSeconds(0.2);
    EXPECT_TRUE(turn->IsDone());
    // Rotation indices count quarter turns, so index 3 is 3 * 90 = 270 degrees.
    EXPECT_NEAR(slot.Anchor()->LocalEulerAngles().z, 270.0f, 0.01f);

    // Switching the stand off stops the turn halfway, and its reply must be completed all the
    // same.
    const auto abandoned = slot.Resolve({.rotationIndex = 0});
    slot.Owner().SetActive(false);
    EXPECT_TRUE(abandoned->IsDone());
}

TEST_F(WorldItems, ATurnedPaintingStillStandsAboveItsLedge) {
    PaintingData painting = items->GetPaintingData(items->GeneratePainting(IdOf("Canvases/Landscape")));
    painting.OverwriteRotIndex(1);
    painting.ApplyChanges();
    Of(Stand).Give(ItemStack(painting.Reference()));

    // A quarter turn makes the painting 1 unit high. Its box must then run from -0.375, the ledge,
    // up to 0.625 and stay centred sideways, so the turn may not simply swing it about its old
    // middle.
    const Bounds box = BoxOf(AddStand().SpawnedItem());
    EXPECT_NEAR(box.Min().y, -0.375f, 1e-4f);
    EXPECT_NEAR(box.Size().y, 1.0f, 1e-4f);
    EXPECT_NEAR(box.center.x, 0.0f, 1e-4f);
}

TEST_F(WorldItems, AFitKeepsProportionsEvenOfAFlatItem) {
    auto& flat = SpawnYaml(R"(
components: [!WorldItemInstance {}]
model: !Model {shapes: [{extrusion: [[0, 0], [2, 0], [2, 1], [0, 1]]}]}
)")
                     .RequireComponent<ISpawnedItem>();

    // The shape is 2 by 1 with no depth. Fitting it into a unit cube allows min(1/2, 1/1) = 0.5,
    // hence 1 by 0.5; the zero depth must stay out of that ratio, as dividing by it gives no
    // usable scale.
    flat.FitToBounds(Bounds::FromSize({0, 3, 0}, Vec3(1.0f)));
    // The offset from the fit survives the move: fitted about (0, 3, 0) and then placed at (10, 0,
    // 0), the model is centred on (10, 3, 0).
    flat.SetPositionAndRotation({10, 0, 0}, noRotation);

    EXPECT_LT(glm::distance(BoxOf(&flat).center, Vec3(10, 3, 0)), 1e-4f);
    EXPECT_LT(glm::distance(BoxOf(&flat).Size(), Vec3(1, 0.5f, 0)), 1e-4f);
}

TEST_F(WorldItems, APaintingHoldsOneCacheReferenceAndItsDuplicateNone) {
    const ItemId id = items->GeneratePainting(IdOf("Canvases/Square"));
    ISpawnedPainting* painting = items->SpawnPainting(id, CacheTier::Full);
    // The duplicate shares the material without a request of its own, so it may not release one
    // either. Both objects are destroyed below, yet the log must hold one request and one release.
    ISpawnedPainting* duplicate = painting->TryDuplicate(false).painting;
    EXPECT_EQ(duplicate->GetPaintMaterial(), painting->GetPaintMaterial());

    duplicate->Destroy();
    painting->Destroy();
    Step();
    EXPECT_EQ(log.Take(LogLevel::Info, "Request [10001]"), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "Release [10001]"), 1);
    // A key is no painting, and asking for it as one is refused with an exception rather than a
    // null result.
    EXPECT_THROW(items->SpawnPainting(IdOf("Tokens/Key"), CacheTier::Low), std::invalid_argument);
}

TEST_F(WorldItems, ADoorOpensForItsKeyAlone) {
    GameObject& door = SpawnYaml(R"(
components: [!GalleryDoorInventory {obstacle: Bar, key: items/Tokens/Key}]
children: [{name: Bar, components: [!NavMeshObstacle {}]}]
)");
    const auto lock = door.RequireComponent<IInventoryConfig>().Create();

    lock->Give(ItemStack(IdOf("Tokens/Money")));
    EXPECT_TRUE(door.Child(0).IsActiveSelf());

    // The door is looked at after the key has been taken out again, so it has to stay open once
    // opened and not just while the key lies inside.
    lock->Clear();
    lock->Give(ItemStack(IdOf("Tokens/Key")));
    lock->Clear();
    EXPECT_FALSE(door.Child(0).IsActiveSelf());
}

// A painting that may be turned, between two brackets: one holds it upright, the other lying.
TEST_F(WorldItems, ObjectsFollowTheTurnOfTheirPainting) {
    Assets::AddYaml("Signs", R"(
--- !PaintingItemEntry
assetName: Sign
id: 560
prefab: items/objects/Canvases/Square
icon: items/icons/SquareCanvas.svg
config: !PaintablePaintingItemConfig
  paintMaterialConfig: painting/canvases/Square/Material
  displayName: {id: item-sign, baseValue: Sign}
--- !StandardItemDatabaseConfig {assetName: Catalog, items: [Sign]})");
    ASSERT_TRUE(Begin({}, "Signs/Catalog"));
    // Both entries list the odd turns but with opposite flags: on 1 and 3 Upright is shown and
    // Lying hidden, on 0 and 2 the other way round.
    GameObject& holder = SpawnYaml(R"(
components:
  - !SetActiveOnCanvasRotation
    item: Signs/Sign
    items: [{rots: [1, 3], active: true, gameObjects: [Upright]}, {rots: [1, 3], active: false, gameObjects: [Lying]}]
children: [{name: Upright}, {name: Lying}]
)");
    Step();
    EXPECT_FALSE(holder.Child(0).IsActiveSelf());
    EXPECT_TRUE(holder.Child(1).IsActiveSelf());

    const ItemId sign = Assets::Load<ItemEntryBase>("Signs/Sign")->Reference();
    // Starting from the unturned 0, every turn in this list differs in parity from the one before,
    // so both objects have to switch on each pass. The last step, from 0 to 3, also covers a turn
    // that skips positions.
    for (const int turn : {1, 2, 3, 0, 3}) {
        PaintingData painting = items->GetPaintingData(sign);
        painting.OverwriteRotIndex(turn);
        painting.ApplyChanges();
        Step();
        const bool upright = turn % 2 == 1;
        EXPECT_EQ(holder.Child(0).IsActiveSelf(), upright) << "turned to " << turn;
        EXPECT_EQ(holder.Child(1).IsActiveSelf(), !upright) << "turned to " << turn;
    }
}

// Hung in the town, a wallpaper is the pattern as it comes off the roll, however the painter's own roll is painted;
// elsewhere, as at the easel and on the screens, it stays the canvas that the painter works on.
TEST_F(WorldItems, AWallpaperHungInTheTownIsItsPatternAlone) {
    AddCamera(1.0f);
    // The two copies differ in layer and place alone, so the layer decides which look they get.
    // The return type is spelled out because a plain lambda would deduce a GameObject by value
    // instead of a reference.
    const auto hang = [](const char* layer, float x) -> GameObject& {
        return SpawnYaml(fmt::format(R"(
layer: {}
position: [{}, 0, 0]
components: [!BareActor {{id: 9}}, !WorldPaintingItemInventory {{item: items/Wallpapers/Stripes, anchor: Anchor}}]
children: [{{name: Anchor}}]
)",
                                     layer, x));
    };
    GameObject& inTown = hang("Default", -0.6f);
    GameObject& asCanvas = hang("IgnoreRaycast", 0.6f);
    Step();
    AwaitPaint();
    Step();

    const Ref<Mesh> sheet = Assets::Load<Mesh>("items/objects/Canvases/Sheet");
    // The first child is the anchor and its first child the spawned wallpaper, whose own first
    // child carries the pencil marks.
    GameObject& hung = inTown.Child(0).Child(0);
    GameObject& canvas = asCanvas.Child(0).Child(0);
    EXPECT_EQ(hung.RequireComponent<MeshRenderer>().SharedMesh(), sheet);
    EXPECT_FALSE(hung.Child(0).RequireComponent<MeshRenderer>().IsEnabled()) << "the pencil marks show";
    EXPECT_NE(canvas.RequireComponent<MeshRenderer>().SharedMesh(), sheet);
    EXPECT_TRUE(canvas.Child(0).RequireComponent<MeshRenderer>().IsEnabled());
    const Bitmap before = Graphics::Screenshot();

    // It is part of the town: it keeps its own roll and takes nothing.
    const auto fixed = inTown.RequireComponent<IInventoryConfig>().Create();
    const ItemStack money(IdOf("Tokens/Money"), 3);
    // Give returns what did not fit, so getting the whole stack back means that nothing was
    // accepted.
    EXPECT_EQ(fixed->Give(money), money);
    EXPECT_FALSE(fixed->Take(ItemStack(IdOf("Wallpapers/Stripes"))).IsValid());
    EXPECT_EQ(fixed->GetIterator().ToArray(), Stacks{ItemStack(IdOf("Wallpapers/Stripes"))});

    // The painter's roll, which both show, is painted over in blue.
    Graphics::Clear(Painting::PaintMaps::Output(canvas.RequireComponent<ISpawnedPainting>()).rgba,
                    {0.05f, 0.1f, 0.5f, 1.0f});
    Step();
    const Bitmap after = Graphics::Screenshot();
    KeepPicture("wallpaper-hung-and-painted", after);

    const auto change = [&](int x, int y) {
        const Color32 a = before.At(x, y);
        const Color32 b = after.At(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // The picture is 960 by 800 and shows 2 units in height, so 400 pixels make a unit: x = -0.6
    // falls on column 480 - 240 = 240 and x = 0.6 on column 720.
    for (const int y : {250, 400, 550}) {
        EXPECT_EQ(change(240, y), 0) << "the paint shows on the hung sample";
        EXPECT_GT(change(720, y), 60) << "the paint is missing on the canvas";
    }
}

TEST_F(WorldItems, TheSpawnerGivesUpWhereNothingCanBeReached) {
    SpawnYaml("components: [!NavMeshAgent {enabled: false}, "
              "!ItemBasicWorldSpawner {item: items/objects/Tokens/Money, navAgentPathCheck: .}]");
    // A spawned copy would bring a renderer with it, so an unchanged count shows that none
    // appeared. The wait reaches past the ten seconds or so after which the next test sees its
    // copies.
    const std::size_t renderers = Renderer::All().size();

    StepSeconds(10.2);
    EXPECT_EQ(Renderer::All().size(), renderers);
}

TEST_F(WorldItems, TheSpawnerScattersCopiesOnlyWhereItsAgentCanWalk) {
    // The ground covers -20 to 20 in x and z, and the island 30 to 60 in x. Their tops are level
    // at y = 0, but the gap of 10 keeps an agent that starts at the origin off the island.
    SpawnYaml(R"(
components: [!NavMeshSurface {}]
children:
  - {name: Ground, components: [!BoxCollider {center: [0, -0.5, 0], size: [40, 1, 40]}]}
  - {name: Island, components: [!BoxCollider {center: [45, -0.5, 0], size: [30, 1, 30]}]}
)");
    SpawnYaml(
        "components: [!NavMeshAgent {enabled: false}, "
        "!ItemBasicWorldSpawner {item: items/objects/Tokens/Money, navAgentPathCheck: ., itemsAtStart: 12}]");
    const auto copies = [] {
        std::vector<Vec3> found;
        for (const Renderer* renderer : Renderer::All()) {
            if (renderer->Owner().GetComponent<ISpawnedItem>())
                found.push_back(renderer->GetTransform().Position());
        }
        return found;
    };

    // Nothing may appear by 9.8 seconds, and all twelve copies must be there by 10.2.
    StepSeconds(9.8);
    EXPECT_TRUE(copies().empty());
    StepSeconds(0.4);
    const std::vector<Vec3> scattered = copies();
    EXPECT_EQ(scattered.size(), 12u);
    for (const Vec3 place : scattered)
        EXPECT_TRUE(std::abs(place.x) <= 20.0f && std::abs(place.z) <= 20.0f)
            << "on the island, at " << place.x;
}

TEST_F(WorldItems, EveryItemHasItsWordsAnIconAndAModel) {
    constexpr int columns = 10;
    AddCamera(4.2f);

    // The models fill the upper half of the picture and their icons the lower, in the same order.
    const auto& entries = Assets::Load<StandardItemDatabaseConfig>("items/Catalog")->items;
    // Rounds up, so a last row that is only partly filled still gets its space: 43 entries make
    // (43 + 9) / 10 = 5 rows, each 0.8 high, with models of at most 0.64.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    const float rowHeight = 4.0f / static_cast<float>(rows);
    const float size = std::min(0.8f, 0.8f * rowHeight);

    int index = 0;
    for (const Ref<ItemEntryBase>& entry : entries) {
        SCOPED_TRACE(entry->Name());
        const PlainItemData data = items->GetPlainData(entry->Reference());
        EXPECT_NE(data.Name().Value(), "");
        EXPECT_NE(data.StoreDescription().Value(), "");

        const float row = static_cast<float>(index / columns) + 0.5f;
        // Ten columns run from x = -4.5 to 4.5, and rows go down from y = 4. With five rows, the
        // first cell lies at (-4.5, 3.6).
        const Vec3 cell(static_cast<float>(index % columns) - 4.5f, 4.0f - rowHeight * row, 0.0f);
        ++index;

        ISpawnedItem* object = items->SpawnItem(entry->Reference(), CacheTier::Low);
        // Measured before the object is moved to its cell, while its centre can still be compared
        // with the origin.
        EXPECT_LT(glm::length(BoxOf(object).center), 0.07f) << "slots take a model to lie about its middle";
        object->SetPositionAndRotation(cell, FromEuler({-12, 20, 0}));
        object->FitToBounds(Bounds::FromSize({}, Vec3(size)));

        const Ref<Sprite> icon = dynamic_cast<const CatalogEntry&>(*entry).icon;
        ASSERT_TRUE(icon);
        GameObject& picture = GameObject::Create("Icon");
        picture.GetTransform().SetPosition(cell - Vec3(0.0f, 4.0f, 0.0f));
        picture.AddComponent<SpriteRenderer>().sprite = icon;

        // A wallpaper's icon is its whole pattern.
        const Vec3 iconSize = icon->LocalBounds().Size();
        // Shrinks large icons and leaves small ones as they are. With a size of 0.64, an icon 1.28
        // wide is scaled by 0.5, and one 0.4 wide by 0.64 / 0.64 = 1. Having size in the maximum
        // also keeps an empty icon from causing a division by zero.
        picture.GetTransform().SetLocalScale(Vec3(size / std::max({iconSize.x, iconSize.y, size})));
    }

    Step();
    KeepPicture("items", Graphics::Screenshot());

    // Whatever a shelf stocks must also be marked as purchaseable in its item data.
    for (const char* shelf : {"Canvases", "Brushes", "TopShelf", "Palettes"}) {
        for (const AuthoredStack& stack :
             Assets::Load<StockpileConfiguration>(fmt::format("items/Stockpiles/{}", shelf))
                 ->stockpileContent) {
            SCOPED_TRACE(stack.item->Name());
            EXPECT_TRUE(items->GetPlainData(stack.Stack().reference).IsPurchaseable()) << "the shop sells it";
        }
    }
}

} // namespace
} // namespace Marovane::Items
