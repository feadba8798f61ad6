/*
 * Checks achievement triggers loaded from YAML against a provider that logs unlocks and stores
 * statistics. The tests set statistics, call Trigger(), then read back the statistic or count the
 * logged unlocks. The service comes up only with Start(), so a trigger can also be tried before it
 * exists.
 */
#include "framework/platform/RegisterTypes.h"
#include "framework/platform/achievements/Achievement.h"
#include "framework/platform/achievements/AchievementModules.h"
#include "game/conversation/RegisterTypes.h"
#include "game/conversation/achievements/AchievementTriggerMethods.h"
#include "support/ServicesFixture.h"

#include <limits>

namespace Marovane {

namespace {

/// The trigger methods over the logging provider, which keeps every statistic it is given.
class AchievementTriggers : public ServicesFixture {
protected:
    AchievementTriggers() {
        Platform::RegisterTypes(Types());
        Conversations::RegisterTypes(Types());
    }

    // Kept apart from the constructor so that a test can act before the service is built.
    void Start() { Build(Platform::DebugLogAchievementModule()); }

    template<class T>
    static Ref<T> Method(const std::string& yaml) {
        return LoadYaml<T>(yaml);
    }

    // Covers the unlocks logged since the previous call, which lets the cases below expect 0 after
    // an earlier 1.
    int Unlocks() { return log.Take(LogLevel::Info, "[Achievement]: UnlockAchievement"); }
    static int Stat(const std::string& key) { return Achievement::GetStatInt(key).ValueOrDefault(); }
};

TEST_F(AchievementTriggers, ACounterCountsOnlyWhileTheServiceIsThereAndNeverWrapsAround) {
    const auto counter =
        Method<AchievementCounterUnlockMethod>("!AchievementCounterUnlockMethod {key: {key: sold}}");
    // Must neither fail nor be remembered: the count still reads 0 once the service is up.
    counter->Trigger();
    Start();
    EXPECT_EQ(Stat("sold"), 0) << "nothing was written while the service was away";

    Achievement::SetStat("sold", 4);
    counter->Trigger();
    EXPECT_EQ(Stat("sold"), 5);

    // One more would overflow, so the count stays at the limit.
    Achievement::SetStat("sold", std::numeric_limits<int>::max());
    counter->Trigger();
    EXPECT_EQ(Stat("sold"), std::numeric_limits<int>::max());
}

TEST_F(AchievementTriggers, ThresholdsUnlockOnceTheLeastStatReachesThem) {
    Start();
    const auto many = Method<AchievementCounterManyUnlockMethod>(R"(
!AchievementCounterManyUnlockMethod {achievementKey: {key: all}, keys: [{key: a}, {key: b}, {key: c}], atLeast: 3}
)");
    // The smallest of the three decides: 2 is below 3, then 3 reaches it and unlocks. The last row
    // passes as well but gives 0, since this trigger has already unlocked.
    const struct {
        int a, b, c;
        int unlocks;
    } cases[] = {{5, 2, 9, 0}, {5, 3, 9, 1}, {9, 9, 9, 0}};
    for (const auto& c : cases) {
        Achievement::SetStat("a", c.a);
        Achievement::SetStat("b", c.b);
        Achievement::SetStat("c", c.c);
        many->Trigger();
        EXPECT_EQ(Unlocks(), c.unlocks) << c.a << " " << c.b << " " << c.c << ", and never a second time";
    }

    // An empty key list with no threshold given counts as met, so this unlocks right away.
    Method<AchievementCounterManyUnlockMethod>(
        "!AchievementCounterManyUnlockMethod {achievementKey: {key: none}}")
        ->Trigger();
    // An unset statistic reads as 0, which meets the threshold left at its default. Together with
    // the trigger above this makes two unlocks.
    Method<AchievementFlagUnlockTriggerStatRequirementMethod>(
        "!AchievementFlagUnlockTriggerStatRequirementMethod {key: {key: early}, statKey: {key: unset}}")
        ->Trigger();
    EXPECT_EQ(Unlocks(), 2) << "with no statistic, and with the least of zero, at the first trigger";
}

} // namespace

} // namespace Marovane
