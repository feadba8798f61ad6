/*
 * Plays careers through the Venue calls on a stage that steps frames by hand, and judges them by
 * result code, active scene and the files in the saves folder. A test starts a change, steps until
 * its operation ends and inspects what it left behind. The changes share one flow, so a request
 * can be refused or made to wait while another is under way. Helper objects register themselves
 * for injection when they are constructed and must outlive the calls meant to meet them. The later
 * tests follow a save to its on-screen notice and to the autosaver's countdown.
 */
#include "VenueStage.h"
#include "engine/base/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/os/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/InjectObject.h"
#include "game/screens/notices/SavingFeedbackUI.h"
#include "game/venue/curtains/UILoadingText.h"
#include "game/venue/saving/MonoAutoSaver.h"
#include "game/widgets/controls/ScreenParts.h"
#include "game/world/scripts/ColorRangeGenerator.h"

namespace Marovane::VenueFlow {
namespace {

using enum ServiceResultCode;
using Venues = VenueStage;

TEST_F(Venues, ACareerIsBegunSavedLeftAndResumedWhereTheCameraWas) {
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    EXPECT_EQ(Await(Venue::SaveGame()), Failure);

    // Started before the request, so that it measures the whole opening: the operation may not end
    // until more than eight seconds have gone by.
    const Stopwatch taken = Stopwatch::Create();
    const auto beginning = Venue::NewGame({1});
    // Readiness drops inside the call itself, as no frame has been stepped yet.
    EXPECT_FALSE(Venue::IsSceneReady().Data());
    // Await steps the frames that `beginning` needs too, so the first request goes on while the
    // second is refused, and can still succeed.
    EXPECT_EQ(Await(Venue::NewGame({2})), Failure) << "a double tap";
    ASSERT_EQ(Await(beginning), Success);
    EXPECT_GT(taken.Elapsed(), 8.0f);
    // Beginning a career leaves its slot without a file. Later tests rely on this when they take a
    // file in the slot as proof of a save.
    EXPECT_FALSE(std::filesystem::exists(SlotFile(1)));

    // A pose off the origin and turned about two axes, so that a load falling back to a default
    // pose would miss the tolerances below.
    const Vec3 position(20.0f, 5.0f, -3.0f);
    const Quat rotation = FromEuler({30.0f, 90.0f, 0.0f});
    Scenes::FindObject("Camera")->GetTransform().SetPositionAndRotation(position, rotation);
    ASSERT_EQ(Await(Venue::SaveGame()), Success);

    ASSERT_EQ(Await(Venue::QuitToMenu()), Success);
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    EXPECT_EQ(Await(Venue::SaveGame()), Failure) << "the menu is no career";

    ASSERT_EQ(Await(Venue::LoadGame({1})), Success);
    const Transform& end = Scenes::FindObject("End")->GetTransform();
    EXPECT_LT(glm::distance(end.Position(), position), 0.01f);
    EXPECT_LT(AngleBetween(end.Rotation(), rotation), 0.2f);
}

TEST_F(Venues, ASlotThatCannotBeLoadedLeadsBackToTheMenuUntouched) {
    ASSERT_EQ(Await(Venue::LoadGame({0})), Success) << "a slot without a file begins a career";
    ASSERT_EQ(Await(Venue::SaveGame()), Success);
    ASSERT_EQ(Await(Venue::QuitToMenu()), Success);

    std::string damaged = ReadFile(SlotFile(0));
    // Flipping one bit of the last byte keeps the file's length, so the load has to notice the
    // damage from the contents.
    damaged.back() ^= 1;
    WriteFile(SlotFile(0), damaged);
    // A folder by the slot's file name exists but cannot be read as a save. That has to count as a
    // failure, unlike the missing file above, which began a career.
    std::filesystem::create_directories(SlotFile(1));

    for (const int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Await(Venue::LoadGame({slot})), Failure);
        // Take removes what it counts, or the second pass would find two of these. The bare call
        // that follows clears the other errors of this load.
        EXPECT_EQ(log.Take(LogLevel::Error, "Failed to load"), 1);
        log.Take(LogLevel::Error);

        EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
        EXPECT_TRUE(Venue::IsSceneReady().Data());
        EXPECT_EQ(Await(Venue::SaveGame()), Failure);
    }
    EXPECT_EQ(ReadFile(SlotFile(0)), damaged);

    ASSERT_EQ(Await(Venue::NewGame({0})), Success);
    // ReadFile returns an empty string for a file it cannot open, so this holds once the old save
    // has been moved out of the slot. The next check finds its bytes, damage included, under the
    // `previous_` name.
    EXPECT_EQ(ReadFile(SlotFile(0)), "");
    EXPECT_EQ(ReadFile(SavesFolder() / "previous_0.dat"), damaged);
}

/// Says whether the painter stands in the carter's hut, where a new career begins.
class Hut final : public InjectObject, public DefaultActorRegionChangeBroadcaster {
public:
    Hut() : InjectObject(true) { DefineAs<IActorRegionChangeBroadcaster>(this); }

    // The actor is ignored; the answer depends on the flag and on the region being number 12.
    bool IsActorInRegion(ActorId, RegionId region) override { return isInside && region == RegionId(12); }

    bool isInside = false;
};

/// The town's flow, with the quests that its first intro moves on.
void AddStoryToTheTown() {
    // Takes the place of the scene that the stage registered under the same name, so it has to run
    // before the career that loads it.
    Assets::AddYaml("scenes/Game", R"(!Scene
children:
  - {name: Camera, components: [!Camera {}, !CameraBrain {}, !MainViewport {}]}
  - {template: venue/GameFlow}
  - name: Story
    components:
      - !MonoQuestTracker
        defaultQuestState: quests/States/Unstarted
        stateProgressionOrder: [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Done]
      - !MonoCinematicEventBroadcaster)");
}

// `done` is a state's own number and no index into the progression order above, which has four
// entries.
constexpr QuestId lifted{70}, outside{71};
constexpr QuestState done{5};

TEST_F(Venues, OnlyAPainterInTheHutGetsTheFirstIntroAndItsQuestSteps) {
    AddStoryToTheTown();

    for (const bool isInside : {false, true}) {
        SCOPED_TRACE(isInside ? "in the hut" : "elsewhere");
        // Made anew in each pass, before the career begins, and destroyed after the return to the
        // menu, so the flow has it to ask for the whole career.
        Hut hut;
        hut.isInside = isInside;
        ASSERT_EQ(Await(Venue::NewGame({0})), Success);

        // The tracker is a component of the town's scene, so it is fetched again for each career
        // rather than kept across the loop.
        const auto quests = Inject::Get<IQuestTracker>();
        EXPECT_EQ(quests->GetQuestState(lifted) == done, isInside);
        EXPECT_EQ(quests->GetQuestState(outside) == done, isInside);
        ASSERT_EQ(Await(Venue::QuitToMenu()), Success);
    }
}

TEST_F(Venues, ACareerSavedBeforeTheHutStoodFindsItLiftedWhenTakenUp) {
    AddStoryToTheTown();
    Hut hut; // Such a career began, and was saved, with the painter out in the town and the hut's steps unknown.
    ASSERT_EQ(Await(Venue::NewGame({0})), Success);
    // Shows that the quest was still undone when saved; otherwise the check after loading could
    // pass without the load having changed anything.
    ASSERT_NE(Inject::Get<IQuestTracker>()->GetQuestState(lifted), done);
    ASSERT_EQ(Await(Venue::SaveGame()), Success);
    ASSERT_EQ(Await(Venue::QuitToMenu()), Success);

    ASSERT_EQ(Await(Venue::LoadGame({0})), Success);
    const auto quests = Inject::Get<IQuestTracker>();
    EXPECT_EQ(quests->GetQuestState(lifted), done) << "so that it floats up as the painter comes near";
    EXPECT_NE(quests->GetQuestState(outside), done)
        << "which would step the painter out of a hut they are not in";
}

TEST_F(Venues, LeavingDuringTheIntroWaitsForItsEnd) {
    const auto beginning = Venue::NewGame({0});
    // Nine seconds in, the new career's operation is still running, as the next check confirms. A
    // request to leave is held until it ends, where a second new game would have been refused.
    StepSeconds(9.0);
    ASSERT_TRUE(beginning->KeepWaiting());

    EXPECT_EQ(Await(Venue::QuitToMenu()), Success);
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
}

TEST_F(Venues, TheTitlesLightProbeAnchorFindsTheCurtains) {
    // The anchor has to exist before the script that looks for it gets its first frame.
    GameObject& anchor = SpawnYaml("name: anchorCurt");
    SpawnYaml("components: [!SetLightProbesAnchorFromMainMenu {}]");
    Step(1);

    GameObject* curtains = Scenes::FindObject(World::SetLightProbesAnchorFromMainMenu::objectsName);
    ASSERT_NE(curtains, nullptr) << "the curtains go by the name that the title's script looks for";
    // Inactive cloths are included, since curtains that are drawn back may be switched off. The
    // list must not be empty, or the loop would check nothing.
    const auto cloths = curtains->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    ASSERT_FALSE(cloths.empty());
    for (const MeshRenderer* cloth : cloths) {
        EXPECT_EQ(cloth->lightAnchor.Get(), &anchor.GetTransform());
        EXPECT_EQ(cloth->lightProbeUsage, LightProbeUsage::BlendProbes);
    }
}

/// Spills its first `faults` forced updates, or every one.
struct ThrowingStreamer final : InjectObject, IEnvironmentStreamer {
    explicit ThrowingStreamer(int faults = std::numeric_limits<int>::max())
        : InjectObject(true), faults(faults) {
        DefineAs<IEnvironmentStreamer>(this);
    }

    bool IsReady() const override { return true; }
    // With one fault, the first call finds 1, throws and leaves 0; the second finds 0 and returns
    // normally. The default count is too large to run out in a test.
    void ForceUpdate() override {
        if (faults-- > 0)
            throw std::runtime_error("Spilled");
    }

    int faults;
};

/// The title, ready for taps and saying that something went wrong.
void ExpectTitleOwningUpTo(Setback setback) {
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    EXPECT_TRUE(Venue::IsSceneReady().Data());
    EXPECT_EQ(Venue::LastSetback(), setback);

    // The cover is looked up under the loading text's owner, so both have to exist even when no
    // loading is shown.
    const GameObject* cover = Scenes::FindComponent<UILoadingText>()->Owner().FindChild("Cover");
    EXPECT_FALSE(cover->GetComponent<CanvasGroup>()->BlocksRaycasts()) << "the loading text swallows taps";
}

TEST_F(Venues, AStepThatThrowsLeadsToTheTitleAndFreesTheAutosaver) {
    // One fault lets a later forced update succeed, while the largest count makes those made
    // during the recovery fail as well. Both have to end at the title.
    for (const int faults : {1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(faults);
        ASSERT_EQ(Await(Venue::NewGame({0})), Success);
        {
            // The inner scope destroys the streamer before the next career begins, so the throwing
            // is confined to the way out.
            const ThrowingStreamer streamer(faults);
            EXPECT_EQ(Await(Venue::QuitToMenu()), Failure);
            EXPECT_GT(log.Take(LogLevel::Error, "Spilled"), 0);
        }
        ExpectTitleOwningUpTo(Setback::ChangeFailed);
    }

    ASSERT_EQ(Await(Venue::NewGame({0})), Success);
    EXPECT_EQ(Venue::LastSetback(), Setback::None);
    // Just over the autosaver's minute. A new career starts with an empty slot, so a file there
    // shows that no blocker was left behind by the failed changes.
    StepSeconds(61.0);
    EXPECT_TRUE(StepUntil([&] { return std::filesystem::exists(SlotFile(0)); }, 60));
}

class FaultyStartUp : public VenueStage {
protected:
    // The stage keeps the returned pointer, so the streamer throws from the first frame until the
    // stage is destroyed.
    FaultyStartUp() : VenueStage([] { return std::make_shared<ThrowingStreamer>(); }) {}
};

TEST_F(FaultyStartUp, LeadsToTheTitleAllTheSame) {
    // The setback and the readiness are awaited separately, since they need not come in the same
    // frame.
    EXPECT_TRUE(StepUntil([] { return Venue::LastSetback() != Setback::None; }));
    EXPECT_TRUE(StepUntil([] { return Venue::IsSceneReady().Data(); }));
    ExpectTitleOwningUpTo(Setback::ChangeFailed);
    EXPECT_GT(log.Take(LogLevel::Error, "Spilled"), 0);
}

class TitleThatCannotLoad : public VenueStage {
protected:
    TitleThatCannotLoad()
        : VenueStage([] {
              // Replaces the stage's menu before the first frame with one whose component type is
              // unknown. Nothing has to be kept alive, hence the null.
              Assets::AddYaml("scenes/MainMenu", "!Scene {children: [{components: [!NoSuchPart {}]}]}");
              return nullptr;
          }) {}
};

TEST_F(TitleThatCannotLoad, OwnsUpAndLetsThePlayerLeave) {
    EXPECT_TRUE(StepUntil([] { return Venue::LastSetback() != Setback::None; }));
    EXPECT_GT(log.Take(LogLevel::Error, "NoSuchPart"), 0);
    log.Take(LogLevel::Error, "Failed to load the scene");

    const auto* quit = Scenes::FindComponent<UI::QuitButton>();
    ASSERT_NE(quit, nullptr) << "no way out was offered";
    EXPECT_TRUE(quit->IsActiveAndEnabled());
    EXPECT_FALSE(Application::IsQuitRequested());
    quit->Owner().RequireComponent<Button>().onClick.Raise();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Venues, TheSavingNoticeKeepsGameTime) {
    ASSERT_EQ(Await(Venue::NewGame({0})), Success);
    const auto indicator = [] { return Scenes::FindComponent<UI::SavingFeedbackCanvas>(); };

    // Frozen before the save starts, so the notice gathers no game time until the scale returns to
    // 1.
    Time::SetScale(0.0f);
    const auto saving = Venue::SaveGame();
    ShowSavingFeedback(saving);
    // The save itself runs on a worker, which a busy machine may keep for longer than any count of frames.
    EXPECT_EQ(Await(saving), Success);
    EXPECT_TRUE(std::filesystem::exists(SlotFile(0)));
    StepSeconds(30.0);
    EXPECT_TRUE(indicator()) << "a frozen game holds its notice";

    Time::SetScale(1.0f);
    EXPECT_TRUE(StepUntil([&] { return !indicator(); }, 60 * 10));
}

TEST_F(Venues, TheAutosavesNoteGivesUpOnASaveThatNeverEnds) {
    // Looked up afresh at each call, because the notice is destroyed when it is over and a kept
    // pointer would dangle.
    const auto indicator = [] { return Scenes::FindComponent<UI::SavingFeedbackCanvas>(); };
    const auto stuck = std::make_shared<Tolvex::Services::ServiceOperation<>>();
    ShowSavingFeedback(stuck);
    StepSeconds(autosaveNoteLimit - 0.5);
    ASSERT_TRUE(indicator());
    EXPECT_TRUE(indicator()->Data().isShowing);
    StepSeconds(1.0);
    // Half a second past the limit the canvas still exists but no longer shows: hiding comes
    // first, removal later.
    ASSERT_TRUE(indicator());
    EXPECT_FALSE(indicator()->Data().isShowing) << "the note outlasted its limit";
    EXPECT_FALSE(indicator()->Data().hasFailed) << "a save still running was called a failure";
    EXPECT_TRUE(StepUntil([&] { return !indicator(); }, 60 * 5));
}

// An autosave under way when the player saves and leaves: the newer note takes the corner, rather than lie
// over the other.
TEST_F(Venues, OneSavingNoteShowsAtATime) {
    const auto showing = [] {
        // Counts notes that are showing rather than canvases, as the older one may exist for a
        // while after it has given way.
        return std::ranges::count_if(Scenes::FindComponents<UI::SavingFeedbackCanvas>(),
                                     [](const auto* note) { return note->Data().isShowing; });
    };
    const auto earlier = std::make_shared<Tolvex::Services::ServiceOperation<>>();
    const auto later = std::make_shared<Tolvex::Services::ServiceOperation<>>();
    ShowSavingFeedback(earlier);
    StepSeconds(0.5);
    ShowSavingFeedback(later);
    StepSeconds(0.5);
    EXPECT_EQ(showing(), 1);

    earlier->Fail(ServiceResultCode::DiskFull);
    later->Fail(ServiceResultCode::DiskFull);
    StepSeconds(3.0);
    // The earlier save failing as well must not bring its note back beside the newer one.
    EXPECT_EQ(showing(), 1);
    EXPECT_TRUE(
        StepUntil([&] { return Scenes::FindComponents<UI::SavingFeedbackCanvas>().empty(); }, 60 * 15));
}

TEST_F(Venues, TheAutosaverWaitsForQuietAndOwnsUpToAFailure) {
    ASSERT_EQ(Await(Venue::NewGame({0})), Success);
    const auto autoSaver = Inject::Get<IAutoSaver>();
    const auto indicator = [] { return Scenes::FindComponent<UI::SavingFeedbackCanvas>(); };

    // A pop without a push must not count below zero. If it went to -1, the two pushes and one pop
    // that follow would end at 0, and the 70 seconds would bring an autosave.
    autoSaver->PopBlocker();
    EXPECT_EQ(log.Take(LogLevel::Warning, "nobody had pushed"), 1);
    autoSaver->PushBlocker();
    autoSaver->PushBlocker();
    autoSaver->PopBlocker();
    StepSeconds(70.0);
    EXPECT_FALSE(indicator());

    autoSaver->PopBlocker();
    StepSeconds(30.0);
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Raise({}, {});
    // 89 seconds after the last blocker went, but 59 after the quest changed, so the minute is not
    // yet over.
    StepSeconds(59.0);
    EXPECT_FALSE(indicator()) << "a change of a quest restarts the countdown";

    // Makes the slot's path a folder with something in it, which a save cannot replace with a
    // file. It is placed just before the countdown ends.
    std::filesystem::create_directories(SlotFile(0) / "In the way");
    ASSERT_TRUE(StepUntil([&] { return indicator() != nullptr; }, 120));
    // Belongs to the notice, so it may be used until the wait for the notice's removal below.
    const GameObject& failure = *indicator()->Owner().FindChild("Failed/Note");
    EXPECT_TRUE(StepUntil([&] { return failure.IsActiveInHierarchy(); }, 200));
    EXPECT_TRUE(failure.FindChild("Blocked")->IsActiveInHierarchy())
        << "the note did not say what is in the way";
    EXPECT_FALSE(failure.FindChild("Not Saved")->IsActiveInHierarchy());
    EXPECT_TRUE(StepUntil([&] { return !indicator(); }));
    log.Take(LogLevel::Error);
}

} // namespace
} // namespace Marovane::VenueFlow
