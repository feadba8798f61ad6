/*
 * Offers achievements and stats in two layers. AchievementService owns the provider and answers
 * with an OperationResult, so a refusal arrives as a result code. Achievement holds no state of
 * its own: its static methods hand a pointer to the matching service method, with the arguments,
 * to Forward.
 */
#pragma once

#include "framework/platform/achievements/IAchievementProvider.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

struct AchievementProgress {
    // Both counts start at 0 and are overwritten by the provider.
    int achieved = 0;
    int total = 0;
};

/// Unlocks achievements and keeps their statistics. Which ids exist is the provider's business.
class AchievementService final : public Services::ServiceBase {
public:
    /// Without a provider every call answers Disabled.
    AchievementService(Services::IServiceMonitor& monitor, std::unique_ptr<IAchievementProvider> provider);

    /// Each answers InvalidName when the provider refuses.
    Services::OperationResult<> UnlockAchievement(const std::string& id);
    Services::OperationResult<> ClearAchievement(const std::string& id);

    // Asks the provider to store the stats, and answers Failure if it refuses.
    Services::OperationResult<> UploadAndDisplay();
    Services::OperationResult<> SetStatInt(const std::string& key, int value);
    Services::OperationResult<> SetStatFloat(const std::string& key, float value);
    // A false value means locked; a provider that cannot tell gives Failure instead, so check the
    // result before its value.
    Services::OperationResult<bool> IsAchievementUnlocked(const std::string& id);
    Services::OperationResult<int> GetStatInt(const std::string& key);
    Services::OperationResult<float> GetStatFloat(const std::string& key);
    Services::OperationResult<AchievementProgress> GetTotalAchievementProgress();

private:
    // This template and Read are defined in the source file, which is enough because they are
    // private and only used there.
    template<class Action>
    Services::OperationResult<> Perform(Action action, Services::ServiceResultCode refusal);

    template<class T, class Query>
    Services::OperationResult<T> Read(Query query);

    // Owned by the service and set once, in the constructor. May be null.
    std::unique_ptr<IAchievementProvider> achievementProvider;
};

/// The facade of AchievementService.
struct Achievement : Services::StaticServiceAccessor<AchievementService> {
    static auto UnlockAchievement(const std::string& id) {
        return Forward(&AchievementService::UnlockAchievement, id);
    }
    static auto ClearAchievement(const std::string& id) {
        return Forward(&AchievementService::ClearAchievement, id);
    }
    static auto IsAchievementUnlocked(const std::string& id) {
        return Forward(&AchievementService::IsAchievementUnlocked, id);
    }

    // The type of the value picks the overload: 3 goes to SetStatInt and 3.0f to SetStatFloat. A
    // double such as 3.0 fits both equally well and does not compile, so keep the f suffix.
    static auto SetStat(const std::string& key, int value) {
        return Forward(&AchievementService::SetStatInt, key, value);
    }
    static auto SetStat(const std::string& key, float value) {
        return Forward(&AchievementService::SetStatFloat, key, value);
    }
    // The getters keep separate names because C++ cannot overload on the return type alone.
    static auto GetStatInt(const std::string& key) { return Forward(&AchievementService::GetStatInt, key); }
    static auto GetStatFloat(const std::string& key) {
        return Forward(&AchievementService::GetStatFloat, key);
    }

    static auto UploadAndDisplay() { return Forward(&AchievementService::UploadAndDisplay); }
    static auto GetTotalAchievementProgress() {
        return Forward(&AchievementService::GetTotalAchievementProgress);
    }
};

} // namespace Tolvex::Platform
