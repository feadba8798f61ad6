/*
 * Checks how events in the world reach the music, at three depths. The first fixture is itself the
 * jukebox, so cues on a person can be tested by the states and modifiers they hold, with no sound.
 * The second plays quest stingers into a loopback output and measures how loud they are. The third
 * runs the town's real jukebox and watches its state, its mixer bus and the captured sound through
 * whole handovers. In the last two, game steps and captures of one frame's length alternate, which
 * keeps game time and audio time together.
 */
#include "WorldStage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Template.h"
#include "game/contracts/music/IJukebox.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/world/music/ActiveModifiers.h"
#include "game/world/music/MonoJukebox.h"
#include "game/world/music/MusicCues.h"
#include "support/AudioTest.h"

#include <functional>
#include <set>

namespace Marovane::World {
namespace {

// These ids have to match the assets that the YAML below names by path, such as
// music/States/Painting, since the checks compare ids.
constexpr JukeboxStateId painting(5);
constexpr JukeboxModifierId attention(1), stride(2);

/// The people's cues, heard by a jukebox that only remembers what it was told.
class MusicCues : public WorldStage, public IJukebox {
protected:
    // The alias is replaced before any person or cue is spawned, so that a cue looking for the
    // jukebox finds this fixture.
    MusicCues() {
        Inject::OverrideAlias<IJukebox>(this);
        pia = &Place("townspeople/Pia", {-6, 0, -6});
        tobbin = &Place("townspeople/Tobbin", {-6, 0, 6});
        stranger = &Place("townspeople/Corvin", {6, 0, 6});
        BeginCareer();
    }

    // Without this the alias would go on pointing at a destroyed fixture when the next test runs.
    ~MusicCues() override { Inject::ClearAlias<IJukebox>(this); }

    // A set does not count holders: a state switched on twice is gone after being switched off
    // once.
    void SetState(JukeboxStateId state, bool active) override {
        if (active)
            states.insert(state);
        else
            states.erase(state);
    }

    // Holds come from ActiveModifiers itself, so a test sees through ValueOf what remains once a
    // cue has let go.
    std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId modifier) override {
        return modifiers.ApplyModifier(modifier);
    }

    /// The cues of `yaml`'s components, on an object below Pia.
    template<class T>
    T& GiveToPia(const std::string& yaml) {
        // Spawned inactive and woken only after it hangs below Pia, because a cue looks for the
        // person to listen to among its parents. `yaml` must contain a component of type T, or the
        // lookup at the end fails.
        GameObject& cue = SpawnYaml("active: false\ncomponents: [" + yaml + "]");
        cue.SetParent(&pia->Owner());
        cue.SetActive(true);
        return cue.RequireComponent<T>();
    }

    Actors::ActorEntity* pia = nullptr;
    Actors::ActorEntity* tobbin = nullptr;
    Actors::ActorEntity* stranger = nullptr;
    std::set<JukeboxStateId> states;
    ActiveModifiers modifiers;
};

TEST_F(MusicCues, AnExclusiveConversationSetterHearsOnlyItsPartnerAndLetsGoWhenDisabled) {
    auto& setter = GiveToPia<JukeboxConversationStateSetter>(
        "!JukeboxConversationStateSetter {state: music/States/Painting, isExclusive: true, "
        "exclusiveOther: people/Actors/Tobbin}");
    // The events are raised on Pia by hand, so no real conversation has to be staged.
    pia->onConversationStart.Raise(stranger);
    EXPECT_FALSE(states.contains(painting)) << "a stranger counted";
    pia->onConversationStart.Raise(tobbin);
    // A stranger's stop must not end the partner's conversation: Painting, set by the line above,
    // has to survive it.
    pia->onConversationStop.Raise(stranger);
    EXPECT_TRUE(states.contains(painting));

    // No stop event was raised, so disabling must itself take the state back.
    setter.SetEnabled(false);
    EXPECT_FALSE(states.contains(painting)) << "the music stayed on the conversation";
    setter.SetEnabled(true);
    // Enabling does not bring the old conversation back; a new start has to be heard, which also
    // shows that the setter listens again.
    pia->onConversationStart.Raise(tobbin);
    EXPECT_TRUE(states.contains(painting));

    // One that was put where there is nobody to listen to stays quiet.
    SpawnYaml("components: [!JukeboxConversationStateSetter {state: music/States/Title}]").DestroyNow();
    EXPECT_THAT(states, testing::ElementsAre(painting));
}

TEST_F(MusicCues, AnEmotionHoldsItsModifierOnlyWhileShownToAPlayerWhoListensAndNotOnceDisabled) {
    // Both entries map the same emotion to the same modifier, with 0.5 and then 0.75. The check
    // for 0.75 below shows that the later entry rules.
    auto& modifier = GiveToPia<JukeboxConversationEmotionModifier>(
        "!JukeboxConversationEmotionModifier {modifiers: [{emotion: people/Emotions/Sad, "
        "modifier: music/Modifiers/Attention, value: 0.5}, {emotion: people/Emotions/Sad, "
        "modifier: music/Modifiers/Attention, value: 0.75}]}");
    Actors::IActorEmotionListener& listener = modifier;
    const ActorEmotion sad{EmotionIdConsts::EmotionSad, {4, 30}, {.assumesPlayerAttention = true}};

    listener.OnEmotionChanged(sad);
    EXPECT_EQ(modifiers.ValueOf(attention), 0.75f);
    // Still the mapped emotion, but without the player's attention, which alone must be enough to
    // release the hold.
    listener.OnEmotionChanged({EmotionIdConsts::EmotionSad, {2, 10}, {.assumesPlayerAttention = false}});
    EXPECT_EQ(modifiers.ValueOf(attention), std::nullopt) << "nobody was listening";
    // Takes the hold again; otherwise the next check would pass merely because nothing was held.
    listener.OnEmotionChanged(sad);
    listener.OnEmotionChanged({EmotionIdConsts::EmotionHappy, {4, 30}, {.assumesPlayerAttention = true}});
    EXPECT_EQ(modifiers.ValueOf(attention), std::nullopt) << "an unmapped emotion kept it";

    listener.OnEmotionChanged(sad);
    modifier.SetEnabled(false);
    EXPECT_EQ(modifiers.ValueOf(attention), std::nullopt) << "the music stayed altered";
}

TEST_F(MusicCues, AWalkHoldsTheStrideOnceAndADisabledWalkerLetsGo) {
    auto& walker =
        GiveToPia<JukeboxCharacterMovementModifier>("!JukeboxCharacterMovementModifier "
                                                    "{modifier: music/Modifiers/Stride, value: 0.8}");
    StepSeconds(0.5);
    EXPECT_EQ(modifiers.ValueOf(stride), std::nullopt) << "standing still counted as a walk";

    // Five units straight ahead, far enough that she is still walking half a second later.
    pia->Motor().SetTarget({-6, 0, -1});
    StepSeconds(0.5);
    EXPECT_EQ(modifiers.ValueOf(stride), 0.8f);
    // One entry in the list, although many frames of walking have gone by: the hold is not taken
    // anew on every step.
    EXPECT_EQ(modifiers.ToString(), "[2]:0.80");

    // She is still on her way here, so it is the disabling and not a stop that has to release the
    // stride.
    walker.SetEnabled(false);
    EXPECT_EQ(modifiers.ValueOf(stride), std::nullopt) << "the music kept the stride of a walker who is gone";
    StepSeconds(0.2);
    // Enabled again in the middle of the walk and then stopped. A second hold picked up on the way
    // would still show in the last check.
    walker.SetEnabled(true);
    StepSeconds(0.2);
    pia->Motor().Stop(true);
    StepSeconds(0.5);
    EXPECT_EQ(modifiers.ValueOf(stride), std::nullopt);
}

/// The town's stinger for a quest that is done.
class Stingers : public WorldStage {
protected:
    // The output is set to loopback first, so that Capture can read what is played. The trackers
    // come before the town's template, and the career begins once both are in place.
    Stingers() {
        AudioSystem::Get().output = AudioOutput::Loopback;
        SpawnStoryTrackers();
        town = &Assets::Load<Template>("quests/TownChanges")->Instantiate();
        BeginCareer();
    }

    /// The same, for a change that the quest tracker makes.
    static float HeardAfterSetting(QuestId quest, QuestState state) {
        AudioSystem& audio = AudioSystem::Get();
        // Captured and thrown away, so that sound from before the change is not counted as an
        // answer to it.
        audio.Capture(0.1);
        Inject::Get<IQuestTracker>()->SetQuestState(quest, state);
        float loudest = 0.0f;
        // Takes the loudest single frame instead of an average over all 60, which would water down
        // a short ring.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            loudest = std::max(loudest, Listening::Loudness(audio.Capture(frameSeconds)));
        }
        return loudest;
    }

    GameObject* town = nullptr;

    // Raises the change on the broadcaster directly, without asking the tracker to set a state.
    // That is enough to test the listener, but a test that depends on the stored state needs
    // HeardAfterSetting.
    static float HeardAfter(QuestId quest, QuestState state) {
        AudioSystem& audio = AudioSystem::Get();
        audio.Capture(0.1);
        Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Raise(quest, state);
        float loudest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            loudest = std::max(loudest, Listening::Loudness(audio.Capture(frameSeconds)));
        }
        return loudest;
    }
};

TEST_F(Stingers, AQuestThatIsDoneRingsOutAndNoOtherChangeDoes) {
    constexpr QuestId firstSale(1), pennants(2), lesson(901);
    constexpr QuestState active(3), done(5);
    // The sound has to be rendered before anything is measured; until then silence would prove
    // nothing.
    AudioTest::AwaitRendering("music/done");

    // The silent cases come first, as they demand exactly 0 and the tail of an earlier ring would
    // spoil them.
    EXPECT_EQ(HeardAfter(pennants, active), 0.0f);
    EXPECT_EQ(HeardAfter(lesson, done), 0.0f);
    EXPECT_GT(HeardAfter(firstSale, done), 0.02f);
    EXPECT_GT(HeardAfter(pennants, done), 0.02f);
}

TEST_F(Stingers, TheStudioRingsOutWhenTheFirstThingOfThePaintersIsInItButNotAgainOnALoad) {
    constexpr QuestId studio(6);
    constexpr QuestState active(3), ready(4);
    AudioTest::AwaitRendering("music/done");

    EXPECT_EQ(HeardAfterSetting(studio, active), 0.0f);
    EXPECT_GT(HeardAfterSetting(studio, ready), 0.02f);
    // Gives the ring 300 frames to die away, and goes on capturing so that none of it is left over
    // for the measurement below.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        AudioSystem::Get().Capture(frameSeconds);
    }

    // The tracker is not touched and still has the studio at Ready, so the new town meets a quest
    // that is already there, as after a load.
    town->DestroyNow();
    Assets::Load<Template>("quests/TownChanges")->Instantiate();
    float loudest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        loudest = std::max(loudest, Listening::Loudness(AudioSystem::Get().Capture(frameSeconds)));
    }
    EXPECT_LT(loudest, 0.001f) << "a town put up over a furnished studio rang out";
}

/// The town's own music, with the player about.
class TownMusic : public WorldStage {
protected:
    // Does not begin the career: the tests do that themselves, after waiting for their sounds and
    // placing whatever else they need.
    TownMusic() {
        AudioSystem::Get().output = AudioOutput::Loopback;
        SpawnStoryTrackers();
        jukebox = &Assets::Load<Template>("town/Atmosphere")->Instantiate().RequireComponent<MonoJukebox>();
    }

    // The town's share after every mixer influence: 1 when nothing holds it down, 0 when another
    // track has the floor.
    static float TownVolume() { return AudioSystem::Get().GetMixer().EffectiveVolume("master/music/town"); }

    MonoJukebox* jukebox = nullptr;
};

// The review that ends the story brings the title's song home over the town's music, once: it ends by itself,
// lets the town's music back, and a career loaded after the end does not hear it again.
TEST_F(TownMusic, TheEndOfTheStoryPlaysTheClosingThemeOnceOverTheTown) {
    constexpr QuestId review(7);
    constexpr QuestState active(3), done(5);
    AudioTest::AwaitRendering("music/finale");
    BeginCareer();
    // Being active must not start the theme; the ten steps below leave time for a wrong start to
    // show.
    Inject::Get<IQuestTracker>()->SetQuestState(review, active);
    Step(10);
    EXPECT_EQ(jukebox->CurrentEventState(), "Default");

    AudioSystem::Get().Capture(0.1);
    Inject::Get<IQuestTracker>()->SetQuestState(review, done);
    Samples heard;
    std::optional<double> themeEnd, stateEnd;
    for (int frame = 0; frame < static_cast<int>(42.5 / frameSeconds); ++frame) {
        Step();
        Listening::Append(heard, AudioSystem::Get().Capture(frameSeconds));
        // By now the theme has had 120 frames to come in and push the town's music down.
        if (frame == 120) {
            EXPECT_EQ(jukebox->CurrentEventState(), "Track");
            EXPECT_EQ(TownVolume(), 0.0f) << "the town's music went on under the closing theme";
        }
        // This frame's step has already run, hence the one added.
        const double seconds = (frame + 1) * frameSeconds;
        const std::vector<std::string> audible = AudioSystem::Get().AudibleEvents();
        // The guard on the frame keeps the time before the theme is audible from counting as its
        // end, and the check on themeEnd keeps the first moment found.
        if (!themeEnd && frame > 120 && std::ranges::find(audible, "music/finale") == audible.end())
            themeEnd = seconds;
        if (!stateEnd && frame > 120 && jukebox->CurrentEventState() != "Track")
            stateEnd = seconds;
    }
    // Both optionals are dereferenced next, so the test must stop here if either is empty.
    ASSERT_TRUE(themeEnd && stateEnd);
    // Whatever takes over from the theme, the easel's music or the town's, comes as the theme ends, not seconds later.
    EXPECT_THAT(*stateEnd - *themeEnd, testing::AllOf(testing::Ge(0.0), testing::Lt(1.0)))
        << "the theme ended at " << *themeEnd;
    // Looks at whole seconds, from 1 to 2 up to 33 to 34, so the fade-in at the start is left out.
    for (double second = 1.0; second < 34.0; second += 1.0)
        EXPECT_GT(Listening::Loudness(Listening::Excerpt(heard, second, second + 1)), 0.005f)
            << "a gap at " << second;
    // The peak shows that the overlapping tracks do not clip, and the largest step between samples
    // that no switch clicks.
    EXPECT_LT(std::ranges::max(heard.values), 0.7f);
    EXPECT_LT(Listening::LargestStep(heard), 0.1f);
    EXPECT_EQ(jukebox->CurrentEventState(), "Default");
    EXPECT_EQ(TownVolume(), 1.0f);

    // The tracker keeps the review at Done while the jukebox is replaced, which is what a loaded
    // career looks like to the new one.
    jukebox->Owner().DestroyNow();
    jukebox = &Assets::Load<Template>("town/Atmosphere")->Instantiate().RequireComponent<MonoJukebox>();
    Step(10);
    EXPECT_EQ(jukebox->CurrentEventState(), "Default") << "a loaded career heard the end again";
}

// The shop's music, or the closing theme, handing over to the easel's keeps the town's music down between them. The
// theme ends by itself a little before its state, which is held for whole seconds, and gives back a little of the
// town's music along its fade-out until the easel's takes over.
TEST_F(TownMusic, TheTownsMusicStaysDownAsTheShopOrTheClosingThemeHandsOverToTheEasel) {
    constexpr JukeboxStateId shop(4);
    constexpr QuestId review(7);
    constexpr QuestState active(3), done(5);
    for (const char* path : {"music/shop", "music/easel", "music/finale"})
        AudioTest::AwaitRendering(path);
    BeginCareer();
    Inject::Get<IQuestTracker>()->SetQuestState(review, active);
    IJukebox& music = *Inject::Get<IJukebox>();

    // The rows run in order and build on each other: the first leaves Painting on, and the second
    // begins by switching it off. The lambdas hold `music` by reference, so they must not outlive
    // this test.
    const struct {
        const char* name;
        std::function<void()> begin;
        double secondsBefore;
        std::function<void()> handOver;
        float highestTown;
    } handovers[] = {
        {"from the shop", [&] { music.SetState(shop, true); }, 4.0,
         [&] {
             // Both changes fall between two steps, so no frame runs in which neither state is
             // wanted.
             music.SetState(shop, false);
             music.SetState(painting, true);
         },
         0.05f},
        {"from the closing theme",
         [&] {
             music.SetState(painting, false);
             Inject::Get<IQuestTracker>()->SetQuestState(review, done);
         },
         36.0, [&] { music.SetState(painting, true); }, 0.35f},
    };
    for (const auto& handover : handovers) {
        SCOPED_TRACE(handover.name);
        handover.begin();
        Step(static_cast<int>(handover.secondsBefore / frameSeconds));
        EXPECT_EQ(TownVolume(), 0.0f);
        handover.handOver();

        // Follows the highest volume over four seconds, since the town's music might rise and sink
        // again before the final check. The limit differs by row: 0.05 after the shop, 0.35 after
        // the theme, whose fade-out gives some of it back.
        float highest = 0.0f;
        for (int frame = 0; frame < static_cast<int>(4.0 / frameSeconds); ++frame) {
            Step();
            highest = std::max(highest, TownVolume());
        }
        EXPECT_LT(highest, handover.highestTown) << "the town's music came back for a breath";
        EXPECT_EQ(jukebox->CurrentEventState(), "Painting");
        EXPECT_EQ(TownVolume(), 0.0f);
    }
}

// Up by the islet's bench the town's music steps back, for the player only, and comes forward again after; and
// out on the islet the lake is heard, as it is on the lakeside.
TEST_F(TownMusic, TheIsletsBenchHushesTheMusicWhileThePlayerSitsThereAndTheLakeIsHeardAllRound) {
    constexpr Vec3 bench{5, 0, 5}, away{-6, 0, -6};
    GameObject& islet = Assets::Load<Template>("town/Mossback/Islet")->Instantiate();
    // Moves the islet so that its bench lands on the chosen spot: a bench at (2, 0, 1) within the
    // islet would put the islet at (3, 0, 4). This holds as long as the bench's local position
    // counts from the islet's root.
    islet.GetTransform().SetPosition(bench - islet.FindDescendant("Bench")->GetTransform().LocalPosition());
    auto& player = Place("Player", away);
    auto& pia = Place("townspeople/Pia", away);
    BeginCareer();

    // Pia goes first and alone, to show that someone other than the player changes nothing.
    Put(pia, bench);
    EXPECT_EQ(jukebox->CurrentModifiers(), "");
    Put(player, bench);
    EXPECT_EQ(jukebox->CurrentModifiers(), "[1]:0.70");
    Put(player, away);
    // The modifier is still listed but without a value, unlike the empty text from before it was
    // first applied.
    EXPECT_EQ(jukebox->CurrentModifiers(), "[1]");

    AudioTest::AwaitRendering("ambience/lake");
    const auto heard = [] {
        AudioSystem::Get().Capture(0.1);
        float loudest = 0.0f;
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            loudest = std::max(loudest, Listening::Loudness(AudioSystem::Get().Capture(frameSeconds)));
        }
        return loudest;
    };
    // Measured from far away first, so that the lake's sound on the islet can be put down to where
    // the player is.
    EXPECT_LT(heard(), 0.001f);
    Put(player, bench);
    EXPECT_GT(heard(), 0.004f);
}

} // namespace
} // namespace Marovane::World
