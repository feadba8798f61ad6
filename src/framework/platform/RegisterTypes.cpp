/*
 * Adds the platform types to the registry it is handed, one by one: telemetry, achievements,
 * attribution, Steam and VRoid. It keeps no reference to the registry.
 */
#include "framework/platform/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "framework/platform/achievements/AchievementModules.h"
#include "framework/platform/attribution/PelloryModule.h"
#include "framework/platform/desktop/DesktopModules.h"
#include "framework/platform/telemetry/TelemetryProviders.h"
#include "framework/platform/vroid/VRoidModules.h"

namespace Tolvex::Platform {

void RegisterTypes(TypeRegistry& registry) {
    // The fake goes in beside the real one, as the debug modules do further down. No condition
    // guards any of these lines, so being registered says nothing about which module is in use.
    registry.Add<FakeTelemetryServiceModule>();
    registry.Add<TavrinTelemetryServiceModule>();

    registry.Add<AchievementKey>();
    registry.Add<AchievementList>();
    registry.Add<AchievementWithStatTriggerKey>();
    registry.Add<StatKey>();
    registry.Add<DebugLogAchievementModule>();
    registry.Add<MobileAchievementModule>();
    registry.Add<DataAttributionInitializePostProcessAction>();
    registry.Add<PelloryModule>();
    registry.Add<SteamAchievementModule>();
    registry.Add<SteamDataAttributionModule>();
    registry.Add<SteamDataSuiteConfig>();
    registry.Add<SteamGalleryServiceModule>();
    registry.Add<SteamPathResolver>();
    registry.Add<VRoidServiceModule>();
    registry.Add<DebugVRoidModule>();
}

} // namespace Tolvex::Platform
