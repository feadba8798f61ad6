/*
 * Builds the achievement service around one of two backends: the mobile one, which records
 * achievements in a local file, or the one that only logs. Ownership is nested: the service takes
 * the provider, and the mobile provider takes its game services.
 */
#include "framework/platform/achievements/AchievementModules.h"

#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/PathUtil.h"
#include "framework/platform/achievements/Achievement.h"
#include "framework/platform/achievements/DebugLogAchievementProvider.h"
#include "framework/platform/achievements/LocalGameServices.h"
#include "framework/platform/achievements/MobileAchievementProvider.h"

namespace Tolvex::Platform {

using namespace Services;

void MobileAchievementModule::Describe(TypeBuilder<MobileAchievementModule>& type) {
    // Required, since LocalGameServices dereferences the catalogue without a check.
    type.Field("catalogue", &MobileAchievementModule::catalogue).Required();
    type.Field("achievementsWithStats", &MobileAchievementModule::achievementsWithStats);
}

void MobileAchievementModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    const Path file = PathUtil::GetAbsolutePath("%persistentData%/achievements.json");
    // This function is const, so the provider receives a copy of the trigger list while the module
    // keeps its own.
    auto provider = std::make_unique<MobileAchievementProvider>(
        monitor, achievementsWithStats, std::make_unique<LocalGameServices>(file, catalogue));

    builder.Build<AchievementService>(std::make_unique<AchievementService>(monitor, std::move(provider)));
}

void DebugLogAchievementModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    builder.Build<AchievementService>(
        std::make_unique<AchievementService>(monitor, std::make_unique<DebugLogAchievementProvider>()));
}

} // namespace Tolvex::Platform
