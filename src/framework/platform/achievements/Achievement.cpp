/*
 * Passes achievement and stat calls on to a provider and turns its plain yes or no into an
 * OperationResult. Calls that change something go through Perform, which makes the basic checks
 * first. Queries go through Read, which wraps Perform and adds the value that was fetched.
 */
#include "framework/platform/achievements/Achievement.h"

namespace Tolvex::Platform {

using namespace Services;

AchievementService::AchievementService(IServiceMonitor& monitor,
                                       std::unique_ptr<IAchievementProvider> provider)
    : ServiceBase(monitor, "AchievementService"), achievementProvider(std::move(provider)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (achievementProvider)
        achievementProvider->RequestCurrentStats();
}

// The action runs only after the checks have passed, so the lambdas below may use
// achievementProvider without testing it. When the checks fail, the result they filled in is
// returned and the refusal code plays no part.
template<class Action>
OperationResult<> AchievementService::Perform(Action action, ServiceResultCode refusal) {
    OperationResult<> result;
    if (!DoBasicChecks(achievementProvider.get(), result))
        return result;

    return action() ? ServiceResultCode::Success : refusal;
}

// The query writes into a local value through a reference, which is sound because Perform calls it
// before returning. If GetStatInt's provider writes 7 and answers true, the caller gets 7. If it
// answers false, the 7 is dropped and the caller gets Failure. A code from the basic checks is
// passed on unchanged.
template<class T, class Query>
OperationResult<T> AchievementService::Read(Query query) {
    T value{};
    const OperationResult<> result = Perform([&] { return query(value); }, ServiceResultCode::Failure);
    return result.IsValid() ? OperationResult<T>(value) : OperationResult<T>::Fail(result.ResultCode());
}

OperationResult<> AchievementService::UnlockAchievement(const std::string& id) {
    return Perform([&] { return achievementProvider->UnlockAchievement(id); },
                   ServiceResultCode::InvalidName);
}

OperationResult<> AchievementService::ClearAchievement(const std::string& id) {
    return Perform([&] { return achievementProvider->ClearAchievement(id); }, ServiceResultCode::InvalidName);
}

// Unlocking, clearing and setting stats do not call StoreStats here; this is the one method that
// does.
OperationResult<> AchievementService::UploadAndDisplay() {
    return Perform([&] { return achievementProvider->StoreStats(); }, ServiceResultCode::Failure);
}

OperationResult<> AchievementService::SetStatInt(const std::string& key, int value) {
    return Perform([&] { return achievementProvider->SetStat(key, value); }, ServiceResultCode::Failure);
}

OperationResult<> AchievementService::SetStatFloat(const std::string& key, float value) {
    return Perform([&] { return achievementProvider->SetStat(key, value); }, ServiceResultCode::Failure);
}

OperationResult<bool> AchievementService::IsAchievementUnlocked(const std::string& id) {
    return Read<bool>([&](bool& isAchieved) { return achievementProvider->GetAchievement(id, isAchieved); });
}

OperationResult<int> AchievementService::GetStatInt(const std::string& key) {
    return Read<int>([&](int& value) { return achievementProvider->GetStat(key, value); });
}

OperationResult<float> AchievementService::GetStatFloat(const std::string& key) {
    return Read<float>([&](float& value) { return achievementProvider->GetStat(key, value); });
}

OperationResult<AchievementProgress> AchievementService::GetTotalAchievementProgress() {
    // Both counts are filled by one provider call, so they succeed or fail together.
    return Read<AchievementProgress>([&](AchievementProgress& progress) {
        return achievementProvider->TotalAchievementProgress(progress.achieved, progress.total);
    });
}

} // namespace Tolvex::Platform
