// Writes a career that a player who has played for weeks would have, into the first slot of a user folder: the
// story told, a hundred and fifty paintings, a third of them sold, one on every table and the rest in the bag, every
// brush, palette and furnishing bought, and money to spare. The playthroughs and the hand checks of long careers
// start from it: those of tests/playthroughs/grown walk the bag of the default count to its last painting.
//
//   marovane-grown-career DIR [PAINTINGS]
//
// DIR must be new or empty; it then holds the game's own folders, as `marovane-playthrough --user-dir DIR` reads
// them. One build writes the same career to the byte each time on one machine.

#include "app/Game.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/os/Application.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/IStockpile.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/items/actors/ActorInventory.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/venue/Venue.h"
#include "support/Careers.h"
#include "support/SamplePaintings.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

using namespace Marovane;
using Careers::FindActor;
using VenueFlow::Venue;

namespace {

void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame)
        Application::RunFrame(1.0 / 60.0);
}

/// The change, asked for in frames of a sixtieth of a second, as undrawn as the rest.
bool AwaitChange(const Careers::Change& start) {
    return Careers::AwaitChange(start, [] { Step(); });
}

/// Until the paint cache has loaded every painting asked for, on the tables and in the bag. Each is measured once
/// its full size is there, which counts as a change of it, and the loads take the machine's time rather than the
/// frames': a save in the middle of them would differ from one run to the next. The frames in between move no
/// clock, so that the town stands still meanwhile and the slot's picture of it is the same too.
void AwaitPaintings() {
    constexpr auto patience = std::chrono::minutes(5);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const AsyncOperationPtr<> loads = Painting::PaintMaterialCache::AwaitRequests();
    while (loads->KeepWaiting()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The paintings' pictures would not load; see the log.");
        Application::RunFrame(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// A name of the longest that the easel's field takes, and unlike its neighbours'.
std::string LongName(int index) {
    std::string name = fmt::format("Morning light over the far harbour, {}", index);
    name.resize(40, 'w');
    return name;
}

/// Paints them as an easel would, in turns of the sample pictures and the canvases, and answers their ids.
std::vector<ItemId> Paint(int count) {
    std::vector<ItemId> canvases;
    for (const char* canvas :
         {"items/Canvases/Landscape", "items/Canvases/Portrait", "items/Canvases/Square"})
        canvases.push_back(Assets::Load<ItemEntryBase>(canvas)->Reference());
    return Painting::PaintMany(count, canvases, [](PaintingData& painting, int index) {
        painting.SetName(ConstString(LongName(index)));
        // A third of them sold, as a long career leaves them.
        painting.SetIsOutOfPlay(index % 3 == 2);
    });
}

/// Every item of the catalogue that a shop or the studio's board sells, taken off the shelf that sells it out, as
/// buying does, and put into the pocket that buying puts it in. A piece left on its shelf would be offered again
/// beside the one bought.
void BuyEverything(IActor& player, IActor& desk) {
    struct Shelf {
        const char* stockpile;
        const char* pocket; ///< Of the desk, for the studio's board; the bag for the shop's.
    };
    constexpr std::array shelves{Shelf{"items/Stockpiles/BrushesId", nullptr},
                                 Shelf{"items/Stockpiles/TopShelfId", nullptr},
                                 Shelf{"items/Stockpiles/PalettesId", nullptr},
                                 Shelf{"items/Stockpiles/FloorsId", "studio/Pockets/Floors"},
                                 Shelf{"items/Stockpiles/FurnitureId", "studio/Pockets/Furniture"},
                                 Shelf{"items/Stockpiles/WallpapersId", "studio/Pockets/Wallpapers"}};
    std::set<ItemId> bought;
    for (const Shelf& shelf : shelves) {
        IStockpile& stock = Inject::Get<IStockpileDictionary>()->GetStockpile(
            Assets::Load<StockpileIdDefinition>(shelf.stockpile)->Id());
        for (const ItemStack stack : stock.IterateAvailable().ToArray()) {
            if (!stock.TryAcquire(stack))
                throw std::runtime_error(fmt::format("{} would not sell what it lists", shelf.stockpile));
            bought.insert(stack.reference);
            if (shelf.pocket)
                Inject::Get<IInventoryDictionary>()
                    ->Find(desk.Id(), Assets::Load<SubInventoryDefinition>(shelf.pocket)->Id())
                    ->Give(stack);
            else
                Items::ActorInventory::GiveItems(player, stack.reference, stack.count);
        }
    }

    // The rest never sell out, such as the canvases, or came with the studio: one of each is enough.
    const auto items = Inject::Get<IItemDatabase>();
    for (const ItemId item : items->IterateCatalog()) {
        if (items->IsPainting(item) || !items->GetPlainData(item).IsPurchaseable() || bought.contains(item))
            continue;
        const auto id = item.id;
        const char* pocket = id >= 400 && id < 450   ? "studio/Pockets/Floors"
                             : id >= 450 && id < 500 ? "studio/Pockets/Furniture"
                                                     : nullptr;
        if (pocket)
            Inject::Get<IInventoryDictionary>()
                ->Find(desk.Id(), Assets::Load<SubInventoryDefinition>(pocket)->Id())
                ->Give(ItemStack(item, 1));
        else if (Items::ActorInventory::CountItems(player, item) == 0)
            Items::ActorInventory::GiveItems(player, item, 1);
    }
}

/// The story told to its end, the studio earned and every lesson learnt: what a career of weeks has behind it.
void FinishTheStory() {
    const QuestState done = Assets::Load<QuestStateConfig>("quests/States/Done")->State();
    for (const char* quest :
         {"quests/Arrival/Hut", "quests/Arrival/Out", "quests/Lessons/Easel", "quests/Lessons/Table",
          "quests/FirstSale/Quest", "quests/Pennants/Quest", "quests/Nocturne/Quest", "quests/Supplies/Quest",
          "quests/Commissions/Pia", "quests/Commissions/Corvin", "quests/Studio/Quest", "quests/Review/Quest",
          "easel/Quests/Pinch", "easel/Quests/ChangeColor", "easel/Quests/ChangeSize"})
        Inject::Get<IQuestTracker>()->SetQuestState(Assets::Load<QuestIdDefinition>(quest)->Id(), done);
}

int Run(const Path& folder, int paintings) {
    // A career of the player's own is never written over.
    if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder))
        throw std::runtime_error(fmt::format("{} is not empty: name a new folder", folder.string()));
    // Made first, so that the graphics driver can make its cache in it as in any user folder.
    std::filesystem::create_directories(folder);
    Folders::RedirectUserFolders(folder);
    Game game({.window = Window::Kind::Offscreen});
    Window::SkipDrawing(true);
    game.Start();
    if (!AwaitChange([] { return Venue::NewGame(SaveFileHandle(0)); }))
        throw std::runtime_error("The venue would not begin a career");
    Step(120);

    FinishTheStory();
    IActor& player = FindActor(1);
    IActor& desk = FindActor(60);
    BuyEverything(player, desk);
    Items::ActorInventory::GiveItems(player, Assets::Load<ItemEntryBase>("items/Tokens/Money")->Reference(),
                                     99'999);

    const std::vector<ItemId> made = Paint(paintings);
    // One on each table of the galleries and the studio, the rest of those unsold in the bag.
    const std::array tables{"gallery/Actors/WestTable", "gallery/Actors/EastTable",
                            "gallery/Actors/StudioWestTable", "gallery/Actors/StudioEastTable",
                            "gallery/Actors/PopupTable"};
    std::size_t next = 0;
    const auto items = Inject::Get<IItemDatabase>();
    for (const char* table : tables) {
        while (next < made.size() && items->GetPaintingData(made[next]).IsOutOfPlay())
            ++next;
        if (next < made.size())
            Items::ActorInventory::GiveItems(
                FindActor(static_cast<int>(Assets::Load<ActorDefinition>(table)->id)), made[next++], 1);
    }
    for (; next < made.size(); ++next) {
        if (!items->GetPaintingData(made[next]).IsOutOfPlay())
            Items::ActorInventory::GiveItems(player, made[next], 1);
    }

    Step(30);
    AwaitPaintings();
    if (!AwaitChange([] { return Venue::SaveGame(); }))
        throw std::runtime_error("The career could not be saved");
    AwaitChange([] { return Venue::QuitToMenu(); });
    Step(60);
    std::printf("A career of %d paintings is in %s\n", paintings, folder.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: marovane-grown-career DIR [PAINTINGS]\n");
        return 2;
    }
    int paintings = 150;
    if (argc == 3) {
        const std::string_view text = argv[2];
        if (std::from_chars(text.data(), text.data() + text.size(), paintings).ec != std::errc() ||
            paintings < 0) {
            std::fprintf(stderr, "PAINTINGS is a count, not '%s'\n", argv[2]);
            return 2;
        }
    }
    try {
        return Run(argv[1], paintings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
