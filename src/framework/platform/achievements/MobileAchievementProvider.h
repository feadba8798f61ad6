#pragma once

#include "engine/base/Handle.h"
#include "framework/platform/achievements/IAchievementProvider.h"
#include "framework/platform/achievements/IGameServices.h"
#include "framework/services/IServiceMonitor.h"

namespace Tolvex::Platform {

/// Reports achievements to the game services and keeps statistics as stored preferences. It signs in at the
/// end of its first frame, and serves nothing before that.
class MobileAchievementProvider final : public IAchievementProvider,
                                        public Services::ILateUpdateListener,
                                        public Trackable {
public:
    using StatAchievements = std::vector<Ref<AchievementWithStatTriggerKey>>;

    MobileAchievementProvider(Services::IServiceMonitor& monitor, StatAchievements achievementsWithStats,
                              std::unique_ptr<IGameServices> gameServices);

    bool IsServiceEnabled() const override;
    bool CanPerformRequests() const override;
    void LateUpdate() override;

    bool RequestCurrentStats() override { return true; }
    bool ClearAchievement(const std::string&) override { return false; }
    bool GetAchievement(const std::string& id, bool& isAchieved) override;
    bool GetAchievementAchievedPercent(const std::string& id, float& percent) override;
    bool GetAchievementAndUnlockTime(const std::string& id, bool& isAchieved,
                                     std::uint32_t& unlockTime) override;
    std::string GetAchivementDisplayAttribute(const std::string& id, const std::string& key) override;
    Bytes GetAchievementIcon(const std::string&) override { return {}; }

    /// Each answers the outcome when it is known at once, and true while the report is under way.
    bool IndicateAchievementProgress(const std::string& id, std::uint32_t current,
                                     std::uint32_t max) override;
    bool UnlockAchievement(const std::string& id) override;

    bool GetStat(const std::string& key, int& value) override;
    bool GetStat(const std::string& key, float& value) override;
    bool SetStat(const std::string& key, int value) override;
    bool SetStat(const std::string& key, float value) override;
    bool StoreStats() override { return true; }
    bool TotalAchievementProgress(int& achieved, int& total) override;

private:
    void OnAuthStatusChanged(std::string error);
    const PlayerAchievement* Find(const std::string& id) const;
    bool Report(const std::string& id, double percent, void (*logOutcome)(const std::string& error));

    /// Unlocks what the new value has earned, and answers whether it reached the disk.
    bool CommitStat(const std::string& key);
    void UnlockIfEarned(const AchievementWithStatTriggerKey& entry);

    StatAchievements achievementsWithStats;
    std::unique_ptr<IGameServices> gameServices;
    PlayerAchievements achievements; ///< As they were at sign-in.
    bool isAvailable = false;
};

} // namespace Tolvex::Platform
