/*
 * Connects achievements to the game services and statistics to stored preferences. LateUpdate
 * waits until the services are available and then signs in; OnAuthStatusChanged copies the
 * achievements known at that time. Setting a statistic stores it, checks the achievements that
 * depend on it and reports those now earned, whereas queries read the live record of the services
 * and not the copy. Reports can be answered during the call or afterwards, and both cases go
 * through Report.
 */
#include "framework/platform/achievements/MobileAchievementProvider.h"

#include "engine/base/Log.h"
#include "engine/os/Preferences.h"

#include <algorithm>

namespace Tolvex::Platform {

namespace {

/// In ticks of 100 ns, from the year 1 to the start of file times.
constexpr std::uint64_t ticksBeforeFileTime = 504'911'232'000'000'000;

// With no requirements any_of gives false, so CommitStat does not select such an entry, and
// UnlockIfEarned cannot grant it for want of a failing condition.
bool Requires(const AchievementWithStatTriggerKey& entry, const std::string& statKey) {
    return std::ranges::any_of(entry.statAmountValues, [&](const StatAmountValue& requirement) {
        return requirement.stat->key == statKey;
    });
}

// The presence test matters when the amount is 0 or less: a statistic that was never set does not
// count, whatever GetInt gives for it.
bool IsMet(const StatAmountValue& requirement) {
    return Preferences::Has(requirement.stat->key) &&
           Preferences::GetInt(requirement.stat->key) >= requirement.amount;
}

void LogStat(std::string_view action, const std::string& key, auto value) {
    Log::Info("[Mobile][Stats] {} stat {} with value {} in PlayerPrefs", action, key, value);
}

} // namespace

MobileAchievementProvider::MobileAchievementProvider(Services::IServiceMonitor& monitor,
                                                     StatAchievements achievementsWithStats,
                                                     std::unique_ptr<IGameServices> gameServices)
    : achievementsWithStats(std::move(achievementsWithStats)), gameServices(std::move(gameServices)) {
    // The parameters share the members' names and have been moved from by now, so this-> is needed
    // here and below to reach the members.
    Log::Info("[Mobile][Achievements] Loading {} entries from Stat Achievements.",
              this->achievementsWithStats.size());

    // Subscribes before any sign-in starts, since the answer may arrive inside Authenticate
    // itself.
    this->gameServices->onAuthStatusChanged.Add(this, &MobileAchievementProvider::OnAuthStatusChanged);
    monitor.AddLateUpdateListener(*this);
}

bool MobileAchievementProvider::IsServiceEnabled() const {
    Log::Info("[Mobile][Achievements] IsServiceEnabled check. {}", gameServices->IsAvailable());
    return isAvailable;
}

bool MobileAchievementProvider::CanPerformRequests() const {
    Log::Info("[Mobile][Achievements] CanPerformRequests check. {}", gameServices->IsAuthenticated());
    return gameServices->IsAuthenticated();
}

// Acts only until the services are available. From then on the flag ends it at once, so
// Authenticate is called a single time and a failed sign-in is not tried again from here.
void MobileAchievementProvider::LateUpdate() {
    if (isAvailable)
        return;

    isAvailable = gameServices->IsAvailable();
    Log::Info("[Mobile][Auth] Mobile Services is {}", isAvailable);
    if (!isAvailable)
        return Log::Info("[Mobile][Auth] Mobile Services are not Available.");

    Log::Info("[Mobile][Auth] Authenticating.");
    gameServices->Authenticate();
}

void MobileAchievementProvider::OnAuthStatusChanged(std::string error) {
    if (!error.empty())
        return Log::Info("[Mobile][Auth] Failed login with error : {}", error);

    Log::Info("[Mobile][Auth] Status: {}",
              gameServices->IsAuthenticated() ? "Authenticated" : "NotAuthenticated");
    // A missing error text is not enough: the copy is taken only if the player is signed in, as
    // only then is the services' record complete.
    if (!gameServices->IsAuthenticated())
        return;

    Log::Info("[Mobile][Achievements] Loading Achievements to Cache");
    achievements = gameServices->Achievements();
}

// The pointer leads into the services' own map, so use it before the next report, which can
// replace that map's contents.
const PlayerAchievement* MobileAchievementProvider::Find(const std::string& id) const {
    const auto found = gameServices->Achievements().find(id);
    return found != gameServices->Achievements().end() ? &found->second : nullptr;
}

bool MobileAchievementProvider::GetAchievement(const std::string& id, bool& isAchieved) {
    Log::Info("[Mobile][Achievements] Is Achievment {} unlocked?", id);

    const PlayerAchievement* achievement = Find(id);
    isAchieved = achievement && achievement->IsCompleted();
    Log::Info("[Mobile][Achievements]Achievment {} unlocked? {}", id, isAchieved);
    return true;
}

bool MobileAchievementProvider::GetAchievementAchievedPercent(const std::string& id, float& percent) {
    const PlayerAchievement* achievement = Find(id);
    percent = achievement ? static_cast<float>(achievement->percent) : 0.0f;
    Log::Info("[Mobile][Achievement]Getting Achievement precent {}", percent);
    return true;
}

bool MobileAchievementProvider::GetAchievementAndUnlockTime(const std::string& id, bool& isAchieved,
                                                            std::uint32_t& unlockTime) {
    const PlayerAchievement* achievement = Find(id);
    isAchieved = achievement && achievement->IsCompleted();
    unlockTime = achievement
                     ? static_cast<std::uint32_t>(ticksBeforeFileTime +
                                                  static_cast<std::uint64_t>(achievement->lastReported))
                     : 0;
    return achievement != nullptr;
}

std::string MobileAchievementProvider::GetAchivementDisplayAttribute(const std::string& id,
                                                                     const std::string& key) {
    const AchievementEntryInfo* definition = gameServices->Definitions().Find(id);
    if (!definition)
        return {};

    if (key == "name")
        return definition->title;
    if (key == "desc")
        return definition->description;

    // The catalogue hides nothing.
    return key == "hidden" ? "0" : "";
}

bool MobileAchievementProvider::Report(const std::string& id, double percent,
                                       void (*logOutcome)(const std::string&)) {
    // Shared, since the answer may come after this call has returned.
    const auto hasFailed = std::make_shared<bool>(false);
    gameServices->ReportProgress(id, percent, [hasFailed, logOutcome](const std::string& error) {
        logOutcome(error);
        *hasFailed = !error.empty();
    });
    // An answer still outstanding leaves the flag false, so the result is true; a later failure
    // reaches only the log.
    return !*hasFailed;
}

bool MobileAchievementProvider::IndicateAchievementProgress(const std::string& id, std::uint32_t current,
                                                            std::uint32_t max) {
    // Starting with the double avoids integer division: 3 of 4 gives 100.0 * 3 / 4 = 75. A max of
    // 0 counts as no progress. Going past the maximum, 5 of 4 gives 125, which LocalGameServices
    // lowers to 100.
    const double percent = max == 0 ? 0.0 : PlayerAchievement::complete * current / max;
    return Report(id, percent, [](const std::string& error) {
        Log::Info("[Mobile][Achievement]Achievement Indicated: {} \n {}", error.empty(), error);
    });
}

bool MobileAchievementProvider::UnlockAchievement(const std::string& id) {
    Log::Info("[Mobile][Achievements] Unlocking Achievement {}", id);
    return Report(id, PlayerAchievement::complete, [](const std::string& error) {
        Log::Info("[Mobile][Achievements] Unlocking Achievement with status {}", error.empty());
    });
}

bool MobileAchievementProvider::GetStat(const std::string& key, int& value) {
    value = Preferences::GetInt(key);
    LogStat("Getting", key, value);
    return true;
}

bool MobileAchievementProvider::GetStat(const std::string& key, float& value) {
    value = Preferences::GetFloat(key);
    LogStat("Getting", key, value);
    return true;
}

bool MobileAchievementProvider::SetStat(const std::string& key, int value) {
    // Stored first, because CommitStat reads the values to check back from the preferences.
    Preferences::SetInt(key, value);
    LogStat("Setting", key, value);
    return CommitStat(key);
}

bool MobileAchievementProvider::SetStat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    LogStat("Setting", key, value);
    return CommitStat(key);
}

bool MobileAchievementProvider::CommitStat(const std::string& key) {
    // Works on a copy, as erase_if would otherwise remove triggers for good. Null references are
    // dropped before Requires could dereference them.
    StatAchievements selected = achievementsWithStats;
    std::erase_if(selected, [&](const auto& entry) { return !entry || !Requires(*entry, key); });

    for (const auto& entry : selected) {
        Log::Info("[Mobile][Achievement] Detected {} achievements with selected stat.", selected.size());
        UnlockIfEarned(*entry);
    }
    // Saved once, after the unlocks. The result concerns the statistics only: a failed unlock does
    // not show in it.
    return Preferences::Save();
}

void MobileAchievementProvider::UnlockIfEarned(const AchievementWithStatTriggerKey& entry) {
    // The copy from sign-in saves needless reports. An achievement earned since then is reported
    // again, which LocalGameServices accepts without writing.
    const auto cached = achievements.find(entry.key);
    if (cached != achievements.end() && cached->second.IsCompleted())
        return Log::Info("[Mobile][Achievement] Achievement with Id {} exist skipping unlock.", entry.key);

    // Every requirement must hold. With amounts of 10 for "a" and 5 for "b", stored values of 12
    // and 4 stop at the second and unlock nothing.
    for (const StatAmountValue& requirement : entry.statAmountValues) {
        Log::Info("[Mobile][Achievement] Achievement {} have {} requirements.", entry.key,
                  entry.statAmountValues.size());
        if (!IsMet(requirement))
            return Log::Info("[Mobile][Achievement] Achievement with Id {} dont meet criteria skipping.",
                             entry.key);
    }

    Log::Info("[Mobile][Achievement] Unlocking Achievement {}", entry.key);
    UnlockAchievement(entry.key);
}

// The total comes from the catalogue but the achieved count from reported progress, so entries
// without a report still count towards the total.
bool MobileAchievementProvider::TotalAchievementProgress(int& achieved, int& total) {
    const auto isCompleted = [](const auto& entry) { return entry.second.IsCompleted(); };
    achieved = static_cast<int>(std::ranges::count_if(gameServices->Achievements(), isCompleted));
    total = static_cast<int>(gameServices->Definitions().achievements.size());
    return true;
}

} // namespace Tolvex::Platform
