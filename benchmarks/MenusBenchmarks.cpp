#include "Harness.h"
#include "engine/base/Time.h"
#include "engine/scene/assets/Assets.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/menus/MonoMenuRunner.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Menus {
namespace {

void AddPaintings(int count) {
    const auto items = Inject::Get<IItemDatabase>();
    const ItemId canvas = Assets::Load<ItemEntryBase>("items/Canvases/Square")->Reference();

    for (int i = 0; i < count; ++i) {
        PaintingData painting = items->GetPaintingData(items->GeneratePainting(canvas));
        painting.SetName(ConstString(fmt::format("Study {}", i)));
        painting.SetIsAuthored(true);
        painting.ApplyChanges();
    }
}

/// The seconds from the request until the list is laid out and has drawn its tiles. Closing it is not counted.
double SecondsToOpen() {
    IActor& player = *Inject::Get<IActorDictionary>()->FindActor(ActorId(1));
    const auto mode = Assets::Load<HistoryMenuMode>("menus/Modes/ArtBook");

    const double start = Engine::Time::WallSeconds();
    const WaitablePtr<> book = Inject::Get<IMenuRunner>()->BeginHistory(player, mode->Id());
    Bench::Stage::Step(3);
    const double seconds = Engine::Time::WallSeconds() - start;

    book->Cancel();
    Bench::Stage::Step(30);
    return seconds;
}

/// The first opening in a fresh game, which is the one that makes the tiles: the best of a few games.
double SecondsToOpenFirst(int paintings) {
    double best = infinity;
    for (int round = 0; round < 5; ++round) {
        Bench::Stage stage;
        Window::SkipDrawing(true);
        stage.game.StartIn("Game");
        Bench::Stage::Step(10);
        if (!Saving::Marshaller::IsLoaded())
            Saving::Marshaller::Load({});
        Bench::Stage::Step(120);

        AddPaintings(paintings);
        best = std::min(best, SecondsToOpen());
    }

    return best;
}

void OpenHistory(benchmark::State& state) {
    double few = 0.0;
    double many = 0.0;
    Bench::Time(state, [&] {
        few = SecondsToOpenFirst(20);
        many = SecondsToOpenFirst(200);
    });

    state.counters["growth"] = many / few;
    state.counters["milliseconds"] = many * 1000.0;
}

MAROVANE_BENCHMARK("Menus/OpenHistory", OpenHistory);

} // namespace
} // namespace Marovane::Menus
