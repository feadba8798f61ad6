/*
 * Times how long a career of paintings takes to load and be saved again, and counts the
 * allocations of reading one painting's data. A Career registers its catalogue with the marshaller
 * and holds a paint cache context until its destructor has let it go, so careers here follow one
 * another and do not overlap. LoadAndSave fills one, keeps only the bytes of its save and returns
 * work that rebuilds a career from them. StartServices has to run after the Stage is made and
 * before the first Career.
 */
#include "Harness.h"
#include "engine/os/Window.h"
#include "engine/scene/assets/Assets.h"
#include "framework/services/ServiceMonitor.h"
#include "game/contracts/items/PaintingData.h"
#include "game/items/catalog/BetterItemDatabase.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/saving/Marshallable.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SavingModules.h"

namespace Marovane::Items {
namespace {

using Painting::PaintMaterialCache;
using Saving::Marshaller;

constexpr std::size_t BytesOfAStream = 20'000;

/// The game's catalogue, as part of a save and with its paintings in the paint cache.
class Career {
public:
    Career() {
        PaintMaterialCache::SwitchContext({0});
        database = Assets::Load<ItemDatabaseConfig>("items/Catalog")->Create();
        registration.Register({MarshalUtil::TypeSystems, MarshalUtil::IdItemDatabase}, *database);
    }

    ~Career() {
        // The release takes several frames, and the next Career switches to the same context, so
        // frames are run until it has ended.
        for (const auto release = PaintMaterialCache::ReleaseContext(); release->KeepWaiting();)
            Bench::Stage::Step();
    }

    ItemData Paint() {
        const ItemData record =
            database->GenerateItem(Assets::Load<ItemEntryBase>("items/Canvases/Square")->Reference());
        PaintingData painting(record);
        painting.inputStream = MakePaintStream(std::vector<std::uint8_t>(BytesOfAStream, 0x5A));
        painting.ApplyChanges();
        return record;
    }

private:
    std::unique_ptr<BetterItemDatabase> database;
    Saving::MarshalRegistration registration;
};

void StartServices() {
    ServiceMonitor& monitor = ServiceMonitor::CreatePersistent();
    IServiceBuilder builder;

    Saving::MarshallerServiceModule marshaller;
    marshaller.mode = Saving::SerializationMode::Binary;
    marshaller.BuildServices(builder, monitor);
    Assets::Load<ServiceModule>("painting/PaintMaterialCacheModule")->BuildServices(builder, monitor);
}

/// Loads a career of so many paintings into a fresh catalogue, and saves it again.
Bench::Work LoadAndSave(int paintings) {
    Career career;
    for (int i = 0; i < paintings; ++i)
        career.Paint();

    // The capture is evaluated while `career` still exists; the work keeps the saved bytes after
    // it has gone.
    return [save = Marshaller::Save().Data()] {
        const Career loaded;
        // Only the sizes are compared, which shows lost data at little cost within the timed work.
        if (!Marshaller::Load(*save).IsValid() || Marshaller::Save().Data()->size() != save->size())
            throw std::runtime_error("The career did not come back whole");
    };
}

void SaveAndLoad(benchmark::State& state) {
    const Bench::Stage stage;
    Window::SkipDrawing(true);
    StartServices();
    // 100 and 1000 paintings are the factor of ten that ReportGrowth expects.
    const Bench::Work few = LoadAndSave(100);
    const Bench::Work many = LoadAndSave(1000);

    Bench::Time(state, many);
    Bench::ReportGrowth(state, few, many);

    const ItemData record = Career().Paint();
    Bench::ReportAllocations(state, [&] { benchmark::DoNotOptimize(PaintingData(record)); });
}

MAROVANE_BENCHMARK("Items/SaveAndLoad", SaveAndLoad);

} // namespace
} // namespace Marovane::Items
