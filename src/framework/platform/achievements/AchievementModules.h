/*
 * Two startup modules that each build an AchievementService and differ in the provider behind it.
 */
#pragma once

#include "framework/platform/achievements/AchievementAssets.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Platform {

/// Keeps achievements in "achievements.json", with the player's other files.
class MobileAchievementModule final : public Services::ServiceModule {
public:
    Ref<AchievementList> catalogue;
    // Null entries are tolerated: the provider drops them whenever a statistic is set.
    std::vector<Ref<AchievementWithStatTriggerKey>> achievementsWithStats;

    static void Describe(TypeBuilder<MobileAchievementModule>& type);

    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

// Needs no catalogue, since its provider accepts any id.
class DebugLogAchievementModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

} // namespace Tolvex::Platform
