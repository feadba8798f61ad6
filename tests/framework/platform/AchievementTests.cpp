/*
 * Exercises unlocking, unlocking by stats and the saved progress behind the static Achievement
 * calls. Most tests build a module from YAML, take one step so that the sign-in completes, and
 * then go through those calls; one puts in a game service whose answers the test holds back, and
 * the last drives LocalGameServices directly under injected file faults. Until the module is built
 * and stepped, the calls answer Disabled. A prepared save file is written before SignIn, because
 * that is when the tests expect it to be loaded.
 */
#include "engine/base/Text.h"
#include "engine/os/Preferences.h"
#include "framework/core/io/PathUtil.h"
#include "framework/platform/RegisterTypes.h"
#include "framework/platform/achievements/Achievement.h"
#include "framework/platform/achievements/AchievementModules.h"
#include "framework/platform/achievements/LocalGameServices.h"
#include "framework/platform/achievements/MobileAchievementProvider.h"
#include "support/FaultyFileSystem.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Platform {

namespace {

using namespace Services;
using enum ServiceResultCode;

class Achievements : public ServicesFixture {
protected:
    static Path File() { return PathUtil::GetAbsolutePath("%persistentData%/achievements.json"); }

    // The file calls return an error that is false on success. A failed ASSERT leaves only this
    // helper, so the calling test would still run on.
    static void Write(std::string_view text) {
        ASSERT_FALSE(Files().CreateFolders(File().parent_path()));
        ASSERT_FALSE(Files().WriteAll(File(), AsBytes(text)));
    }

    static bool IsUnlocked(const std::string& id) {
        return Achievement::IsAchievementUnlocked(id).ValueOrDefault();
    }

    // The types are registered first because the YAML names one of them by its tag. "flag" has no
    // stats and unlocks only when asked to, while "both" needs a at 5 and b at 1.
    Ref<MobileAchievementModule> Module() {
        Platform::RegisterTypes(Types());
        return LoadYaml<MobileAchievementModule>(R"(
!MobileAchievementModule
catalogue: {achievements: [{id: flag}, {id: both}]}
achievementsWithStats:
  - {key: both, statAmountValues: [{stat: {key: a}, amount: 5}, {stat: {key: b}, amount: 1}]}
)");
    }

    void SignIn() {
        Build(*Module());
        Step();
    }
};

TEST_F(Achievements, AnswerEachRefusalWithItsCodeAndOutlastARestart) {
    EXPECT_EQ(Achievement::UnlockAchievement("flag").ResultCode(), Disabled);
    Build(*Module());
    EXPECT_EQ(Achievement::GetStatInt("a").ResultCode(), Disabled) << "before the sign-in";

    Step();
    EXPECT_EQ(Achievement::UnlockAchievement("unheard of").ResultCode(), InvalidName);
    EXPECT_EQ(Achievement::UnlockAchievement("flag").ResultCode(), Success);
    // The id is known and already unlocked, yet clearing is refused, and the check after the
    // restart shows that "flag" stays unlocked.
    EXPECT_EQ(Achievement::ClearAchievement("flag").ResultCode(), InvalidName);
    Achievement::SetStat("share", 2.5f);

    // The restart does away with the built module, so SignIn has to build and step again before
    // anything can be read back.
    Restart();
    SignIn();
    EXPECT_TRUE(IsUnlocked("flag"));
    EXPECT_EQ(Achievement::GetStatFloat("share").Data(), 2.5f);
    // One of the two catalogue entries is unlocked; "share" is a stat that neither of them uses.
    EXPECT_EQ(Achievement::GetTotalAchievementProgress().Data().achieved, 1);
    EXPECT_EQ(Achievement::GetTotalAchievementProgress().Data().total, 2);
}

TEST_F(Achievements, OneThatIsPartlyDoneUnlocksWhenAllItsStatsAreMet) {
    // The saved 40 percent must not keep the stats from completing the achievement later.
    Write(R"({"both": {"percent": 40, "reported": 1}})");
    SignIn();

    // With a at 5 one of the two amounts is met, which is not enough; b at 1 meets the second.
    Achievement::SetStat("a", 5);
    EXPECT_FALSE(IsUnlocked("both"));
    Achievement::SetStat("b", 1);
    EXPECT_TRUE(IsUnlocked("both"));
}

/// Game services that answer a report only when the test lets them, as a phone's may.
class TardyGameServices final : public IGameServices {
public:
    explicit TardyGameServices(std::vector<std::function<void()>>& answers) : answers(answers) {}

    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return true; }
    void Authenticate() override { onAuthStatusChanged.Raise(std::string()); }
    const AchievementList& Definitions() const override { return definitions; }
    const PlayerAchievements& Achievements() const override { return reported; }

    // The queued closure keeps its own copies of the id and percent but points back to this
    // object, so the service must still exist when the test runs it. Progress is stored before
    // onDone, so a callback that looks at Achievements() already finds it.
    void ReportProgress(const std::string& id, double percent,
                        std::function<void(const std::string&)> onDone) override {
        answers.push_back([this, id, percent, onDone = std::move(onDone)] {
            reported[id].percent = percent;
            onDone(std::string());
        });
    }

private:
    std::vector<std::function<void()>>& answers;
    AchievementList definitions;
    PlayerAchievements reported;
};

TEST_F(Achievements, AnUnlockStillUnderWayIsNoRefusal) {
    std::vector<std::function<void()>> answers;
    const Ref<MobileAchievementModule> module = Module();
    Add<AchievementService>(std::make_unique<MobileAchievementProvider>(
        Monitor(), module->achievementsWithStats, std::make_unique<TardyGameServices>(answers)));
    Step();

    // Success here means that the report was handed over; IsUnlocked stays false until the answer
    // has come.
    EXPECT_EQ(Achievement::UnlockAchievement("flag").ResultCode(), Success);
    Achievement::SetStat("a", 5);
    Achievement::SetStat("b", 1);
    EXPECT_EQ(answers.size(), 2u) << "the flag, then the one its stats have earned";
    EXPECT_FALSE(IsUnlocked("flag"));

    // The list is swapped for an empty one first, so a report queued by a callback cannot disturb
    // the vector being walked.
    for (const auto& answer : std::exchange(answers, {}))
        answer();
    EXPECT_TRUE(IsUnlocked("flag"));
    EXPECT_TRUE(IsUnlocked("both"));
}

TEST_F(Achievements, EveryDamagedFileIsReportedAndKept) {
    // The three texts are broken JSON, an entry that is no object, and a percent of the wrong
    // type. The files outlast each Restart, so every kept copy needs a new name, hence the rising
    // numbers.
    const struct {
        const char* text;
        const char* keptAs;
    } cases[] = {
        {R"({"flag": {"perc)", ".damaged"},
        {R"({"flag": 100})", ".damaged2"},
        {R"({"flag": {"percent": "all", "reported": 1}})", ".damaged3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        Write(c.text);
        SignIn();

        EXPECT_EQ(log.Take(LogLevel::Error, "damaged"), 1);
        EXPECT_TRUE(Achievement::UnlockAchievement("flag").IsValid());
        EXPECT_EQ(*Files().ReadText(File().string() + c.keptAs), c.text);
    }
}

TEST_F(Achievements, AFailedFileOperationLosesNothingAndClaimsNothing) {
    const Ref<AchievementList> catalogue = Module()->catalogue;
    // Each call makes a new service that has to load the file again. isDone is returned straight
    // after ReportProgress, so only an answer given during that call counts.
    const auto unlock = [&](const std::string& id) {
        LocalGameServices services("/player/achievements.json", catalogue);
        services.Authenticate();

        bool isDone = false;
        services.ReportProgress(id, 100.0, [&](const std::string& error) { isDone = error.empty(); });
        return isDone;
    };

    // The nth file operation fails in round n. If an unlock took four operations, rounds 1 to 4
    // would meet the fault, and round 5 would meet none and end the loop.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        Marovane::FaultyFileSystem files;
        const ScopedFileSystem scope(files);
        ASSERT_TRUE(unlock("flag"));

        files.FailOperation(n, Marovane::Fault::Once);
        const bool isDone = unlock("both");
        const bool hasFaulted = files.HasFaulted();
        files.CutPowerAndRestart();
        log.Take(LogLevel::Error);

        LocalGameServices after("/player/achievements.json", catalogue);
        after.Authenticate();
        ASSERT_TRUE(after.Achievements().contains("flag"));
        // A reported success must have survived the power cut. After a reported failure, "both"
        // may be there or not, but "flag", saved before the fault was armed, must remain.
        ASSERT_TRUE(!isDone || after.Achievements().contains("both"));
        if (!hasFaulted)
            break;
    }
}

} // namespace

} // namespace Tolvex::Platform
