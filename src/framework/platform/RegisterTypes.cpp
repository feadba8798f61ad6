#include "framework/platform/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "framework/platform/telemetry/TelemetryProviders.h"

namespace Tolvex::Platform {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<FakeTelemetryServiceModule>();
    registry.Add<TavrinTelemetryServiceModule>();
}

} // namespace Tolvex::Platform
