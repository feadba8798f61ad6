#include "Harness.h"
#include "engine/scene/assets/Assets.h"
#include "framework/platform/attribution/PelloryModule.h"
#include "framework/platform/gallery/DiskGalleryServiceModule.h"
#include "framework/platform/telemetry/TelemetryProviders.h"
#include "framework/services/ServiceMonitor.h"

namespace Marovane::Bench {

namespace {

/// A frame in which nothing happens, with the platform services of the start-up list started and nothing else.
void Idle(benchmark::State& state) {
    const Stage stage;
    auto& monitor = ServiceMonitor::CreatePersistent();

    IServiceBuilder builder;
    Assets::Load<ServiceModule>("achievements/Module")->BuildServices(builder, monitor);
    TavrinTelemetryServiceModule().BuildServices(builder, monitor);
    DiskGalleryServiceModule gallery;
    gallery.folder = "Marovane";
    gallery.BuildServices(builder, monitor);
    PelloryModule().BuildServices(builder, monitor);
    DataAttribution::Initialize();

    const Work frame = [] { Stage::Step(); };
    Time(state, frame);
    ReportAllocations(state, frame);
}

} // namespace

MAROVANE_BENCHMARK("Platform/Idle", Idle);

} // namespace Marovane::Bench
