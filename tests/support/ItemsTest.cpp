/*
 * Gives each test one engine with the item, saving and painting services, on which it can begin
 * one career after another. The constructor registers types and builds the services once, then
 * calls Begin; Begin replaces only the providers and the loaded and painted state, so the services
 * outlive a career. The bytes from Save can go back into Begin for a round trip.
 */
#include "support/ItemsTest.h"

#include "engine/navigation/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "framework/services/RegisterTypes.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/RegisterTypes.h"
#include "game/core/RegisterTypes.h"
#include "game/items/RegisterTypes.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/painting/RegisterTypes.h"
#include "game/painting/cache/PaintMaterialCacheModule.h"
#include "game/saving/Marshaller.h"
#include "game/saving/forms/BinaryDataSerializer.h"

namespace Marovane::Items {

using Painting::PaintMaterialCache;
using Saving::Marshaller;

ItemsTest::ItemsTest(Vec2i windowSize) : GraphicsTest(windowSize) {
    RegisterPhysicsTypes(Types());
    RegisterNavigationTypes(Types());
    RegisterUiTypes(Types());
    Tolvex::Services::RegisterTypes(Types());
    RegisterCoreTypes(Types());
    RegisterContractTypes(Types());
    Painting::RegisterTypes(Types());
    RegisterTypes(Types());
    Types().Add<BareActor>();
    DeclareAliases();

    ServiceMonitor& monitor = ServiceMonitor::CreatePersistent();
    IServiceBuilder builder;
    Marshaller::SetService(std::make_unique<Saving::MarshallerService>(
        monitor, std::make_unique<Saving::BinaryDataSerializer>()));
    Assets::Load<ServiceModule>("painting/PaintMaterialCacheModule")->BuildServices(builder, monitor);

    Begin();
}

bool ItemsTest::Begin(const Saving::SaveBytes& save, std::string_view catalog) {
    // Nothing to end on the first call, from the constructor. Later the old providers go first,
    // and frames are stepped until the paint cache has released its context, before a new one is
    // switched in.
    if (providers) {
        providers->DestroyNow();
        const auto release = PaintMaterialCache::ReleaseContext();
        EXPECT_TRUE(StepUntil([&] { return !release->KeepWaiting(); }));
    }
    Marshaller::ClearLoadedState();
    PaintMaterialCache::SwitchContext({0});

    // Doubled braces come out of fmt::format as single ones, and the lone {} takes the catalogue
    // key.
    providers = &SpawnYaml(fmt::format(R"(
template: items/Providers
components:
  - !MonoItemDatabase {{databaseConfig: {}}}
  - !MonoInventoryDictionary
    inventoryCollection:
      fallback: {{inventories: [items/Pockets/Belongings]}}
      configs:
        - {{actor: !ActorDefinition {{id: 1}}, inventoryConfig: items/Holders/Player}}
        - {{actor: !ActorDefinition {{id: 2}}, inventoryConfig: items/Holders/Stand}}
        - {{actor: !ActorDefinition {{id: 3}}, inventoryConfig: items/Holders/Toolbox}}
        - {{actor: !ActorDefinition {{id: 4}}}}
)",
                                       catalog));
    // Comes after the spawn, so the new providers exist when the save is loaded.
    return Marshaller::Load(save).IsValid();
}

Saving::SaveBytes ItemsTest::Save() {
    return *Marshaller::Save().Data();
}

void ItemsTest::AwaitPaint() {
    const auto requests = PaintMaterialCache::AwaitRequests();
    // A failed ASSERT_TRUE returns from this function only; the test that called it runs on.
    ASSERT_TRUE(StepUntil([&] { return !requests->KeepWaiting(); }));
}

} // namespace Marovane::Items
