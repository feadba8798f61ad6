/*
 * Tests the jukebox and its neighbours by listening: tracks are steady tones or the game's real
 * songs, and the captured sound is judged by pitch, loudness, peak and largest step. SpawnTones
 * builds a jukebox with two tracks whose pitches tell them apart, and tests switch them through
 * the state assets. The later tests cover the player's volume settings, the intro manager, the
 * fading ambience beds and the one-shot helpers.
 */
#include "engine/base/Random.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/RegisterTypes.h"
#include "game/core/RegisterTypes.h"
#include "game/core/audio/MixerBusSettings.h"
#include "game/world/RegisterTypes.h"
#include "game/world/music/AmbienceGenerator.h"
#include "game/world/music/AudioExtensions.h"
#include "game/world/music/MonoJukebox.h"
#include "game/world/music/MusicManagers.h"
#include "support/AudioTest.h"

namespace Marovane::World {
namespace {

using Listening::Excerpt;
using Listening::Frequency;
using Listening::Loudness;

class Music : public AudioTest {
protected:
    // Types and aliases have to be in place before a test spawns from YAML or fetches the jukebox
    // through Inject.
    Music() {
        RegisterCoreTypes(Types());
        RegisterContractTypes(Types());
        World::RegisterTypes(Types());
        DeclareAliases();
    }

    /// Two steady tones, the first of which rises an octave with the modifier Attention.
    static MonoJukebox& SpawnTones(const std::string& lowTrack, const std::string& highTrack) {
        // Lift bends the low tone: the curve gives 1 at 0 and 2 at 1, so its initial 0.5 plays 200
        // Hz at 1.5 times, or 300 Hz. A modifier value of 0 gives 200 Hz and a value of 1 gives
        // 400 Hz. The high tone stays at 900 Hz.
        LoadBank(R"(events:
  - path: low
    fadeOut: 1
    parameters: [{name: Lift, initial: 0.5}]
    layers: [{sound: {loop: true, length: 10, tones: [{frequency: 200, steady: true}]},
              pitchBy: [{parameter: Lift, curve: [[0, 1], [1, 2]]}]}]
  - {path: high, fadeOut: 1, layers: [{sound: {loop: true, length: 10, tones: [{frequency: 900, steady: true}]}}]})");
        AwaitRendering("low");
        AwaitRendering("high");
        // The two arguments are spliced in as further fields of each track, and the doubled braces
        // are fmt's way of writing single ones. Low answers to Day and High to Night.
        Assets::AddYaml("Tones", fmt::format(R"(
--- !JukeboxTrack {{assetName: Low, states: [music/States/Day], playableAudio: !EventPlayableAudio low,
                    parameters: [{{modifier: music/Modifiers/Attention, param: Lift}}], {}}}
--- !JukeboxTrack {{assetName: High, states: [music/States/Night], playableAudio: !EventPlayableAudio high, {}}})",
                                             lowTrack, highTrack));
        // Low is listed first, which makes it the earlier track when both are wanted.
        return SpawnYaml("components: [!MonoJukebox {config: {enviroTracks: [Tones/Low, Tones/High]}}]")
            .RequireComponent<MonoJukebox>();
    }

    static void SetState(const std::string& name, bool active) {
        Inject::Get<IJukebox>()->SetState(Assets::Load<JukeboxState>("music/States/" + name)->Id(), active);
    }
};

TEST_F(Music, ATrackKeepsItsPlaceUntilUnwantedAndTheNextMayWaitForItsFade) {
    const MonoJukebox& jukebox = SpawnTones("minimumTime: 0, awaitFade: true", "minimumTime: 2");
    SetState("Night", true);
    Step();
    SetState("Day", true);
    StepSeconds(1);
    EXPECT_EQ(jukebox.CurrentEnviroState(), "High") << "an earlier track cut a playing one off";

    // High started about a second ago and must play for 2. At 1.9 seconds it still holds its
    // place; at 2.8 it is in its one-second fade, which began at 2; at 3.2 the fade is over and
    // Low, which waits for it, has begun.
    SetState("Night", false);
    StepSeconds(0.9);
    EXPECT_EQ(jukebox.CurrentEnviroState(), "High");
    StepSeconds(0.9);
    EXPECT_EQ(jukebox.CurrentEnviroState(), "High_leaving");
    StepSeconds(0.4);
    EXPECT_EQ(jukebox.CurrentEnviroState(), "Low");
}

TEST_F(Music, RapidChangesEndWithExactlyTheWantedTrack) {
    SpawnTones("awaitFade: false, resumeDuration: 5", "awaitFade: true");
    // A fixed seed, so that a failing sequence comes back on the next run.
    Random random(3);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 30; ++i) {
            SetState(random.Range(0, 2) == 0 ? "Day" : "Night", random.Range(0, 2) == 0);
            // A few frames at a time, far less than the one-second fades, so that changes keep
            // landing in the middle of them.
            Listen(random.Range(1, 12) * frameSeconds);
        }

        const bool wantsHigh = round % 2 == 0;
        SetState("Day", !wantsHigh);
        SetState("Night", wantsHigh);
        // Only the last half second of three is judged, when the fades are done.
        const Samples heard = Excerpt(Listen(3), 2.5, 3);
        // Low is expected at 300 Hz and not 200, since no modifier is held and Lift rests at 0.5.
        EXPECT_NEAR(Frequency(heard), wantsHigh ? 900 : 300, 4);
        // Compared with the half second that follows: a leftover track still fading underneath
        // would make the two differ.
        EXPECT_NEAR(Loudness(heard), Loudness(Listen(0.5)), 0.005f);
    }
}

TEST_F(Music, TheNewestHolderOfAModifierRulesAndAHoldMayOutliveItsJukebox) {
    MonoJukebox& jukebox = SpawnTones("minimumTime: 0", "minimumTime: 0");
    const JukeboxModifierId attention = Assets::Load<JukeboxModifier>("music/Modifiers/Attention")->Id();
    // Skips the first 0.2 seconds, in which the pitch may still be on its way to a new value.
    const auto pitch = [] { return Frequency(Excerpt(Listen(0.7), 0.2, 0.7)); };
    SetState("Day", true);

    const auto first = jukebox.ApplyModifier(attention);
    first->SetValue(1.0f);
    EXPECT_NEAR(pitch(), 400, 4);
    EXPECT_EQ(jukebox.CurrentModifiers(), "[1]:1.00");

    // The new hold rules at once, before any value is set on it: 200 Hz is what the curve gives at
    // 0. Releasing it brings back the first hold's 1.0, and so 400 Hz.
    const auto second = jukebox.ApplyModifier(attention);
    EXPECT_NEAR(pitch(), 200, 4);
    second->Release();
    EXPECT_NEAR(pitch(), 400, 4);
    first->Release();
    EXPECT_NEAR(pitch(), 300, 4) << "it did not return to the sound's own value";

    jukebox.Owner().DestroyNow();
    // The low track's fade lasts a second, so from 1.2 seconds on there must be nothing left at
    // all.
    EXPECT_EQ(Loudness(Excerpt(Listen(1.5), 1.2, 1.5)), 0.0f);
    // Released a second time, and after its jukebox is gone; the test is that this does no harm.
    first->Release();
}

TEST_F(Music, TitleTownEaselAndTownAgainRunIntoEachOtherWithNoGapClickOrClipping) {
    for (const char* theme : {"music/title", "music/day", "music/easel"})
        AwaitRendering(theme);

    GameObject& title = Assets::Load<Template>("music/TitleMusic")->Instantiate();
    // The recording grows in four parts of five seconds: the title alone, the jukebox taking over,
    // the easel, and the town again. The checks below treat these 20 seconds as one piece.
    Samples heard = Listen(5);
    title.DestroyNow();
    const auto& jukebox =
        SpawnYaml(
            "components: [!MonoJukebox {config: {enviroTracks: [music/Tracks/Day], "
            "eventTracks: [music/Tracks/Painting]}, defaultStates: [music/States/Title, music/States/Day]}]")
            .RequireComponent<MonoJukebox>();
    Listening::Append(heard, Listen(5));
    SetState("Title", false);
    EXPECT_EQ(jukebox.ActiveDefaultStates(), "Day");
    SetState("Painting", true);
    Listening::Append(heard, Listen(5));
    EXPECT_EQ(Audio().GetMixer().EffectiveVolume("master/music/town"), 0.0f);
    SetState("Painting", false);
    Listening::Append(heard, Listen(5));
    EXPECT_EQ(Audio().GetMixer().EffectiveVolume("master/music/town"), 1.0f);

    for (double second = 1.0; second < 20.0; second += 0.5)
        EXPECT_GT(Loudness(Excerpt(heard, second, second + 0.5)), 0.005f) << "a gap at " << second;
    EXPECT_LT(std::ranges::max(heard.values), 0.7f);
    EXPECT_LT(Listening::LargestStep(heard), 0.1f);

    // The player's three volumes, over the town's music and a steady hum among the effects.
    const auto setting = [](const char* bus, float volume) {
        EXPECT_TRUE(
            Assets::Load<MixerBusSettings>(std::string("audio/buses/") + bus)->SetSettingVolume(volume));
    };
    // The first 0.2 seconds are dropped, as they may still carry the old volume.
    const auto heardNow = [] { return Loudness(Excerpt(Listen(1), 0.2, 1)); };
    setting("Effects", 0.0f);
    EXPECT_GT(heardNow(), 0.01f) << "the effects' volume silenced the music";
    setting("Music", 0.0f);
    EXPECT_EQ(heardNow(), 0.0f);

    LoadBank(R"(events: [{path: hum, bus: master/effects,
                          layers: [{sound: {loop: true, length: 1, tones: [{frequency: 500, steady: true}]}}]}])");
    AwaitRendering("hum");
    // Started while the effects are at 0, so it must be silent until that volume is raised.
    Audio().CreateInstance("hum")->Start();
    EXPECT_EQ(heardNow(), 0.0f);
    setting("Effects", 1.0f);
    const float hum = heardNow();
    EXPECT_GT(hum, 0.01f) << "the music's volume silenced the effects";
    EXPECT_NEAR(Frequency(Excerpt(Listen(1), 0.2, 1)), 500, 4);
    // The music is still at 0, so only the hum is left to be halved; the margin is 2 percent of
    // its full loudness.
    setting("Master", 0.5f);
    EXPECT_NEAR(heardNow(), hum / 2, hum * 0.02f);
    setting("Master", 0.0f);
    EXPECT_EQ(heardNow(), 0.0f);
}

TEST_F(Music, StoppingDuringAnIntroKeepsTheSongFromStartingAndAMissingSongOnlyWarns) {
    const auto clip = LoadYaml<AudioClip>("!AudioClip {sound: {length: 2, tones: [{hold: 2}]}}");
    // Two sources on one object: the music uses the first and the intro the second, so the check
    // on the first at the end is about the music.
    GameObject& player = SpawnYaml("components: [!AudioSource {}, !AudioSource {}, "
                                   "!JukeboxMusicManager {musicSource: ., introSource: '.:AudioSource#2'}]");
    auto& manager = player.RequireComponent<JukeboxMusicManager>();

    manager.PlayMusic(nullptr, 1.0f);
    EXPECT_EQ(log.Take(LogLevel::Warning, "there is no song assigned"), 1);
    manager.PlayMusicWithIntro({clip}, nullptr, 1.0f);
    EXPECT_EQ(log.Take(LogLevel::Warning, "there was no music assigned"), 1);

    // The intro lasts 2 seconds and is stopped at 1.5. Waiting on to 3.5 passes the moment at
    // which the song would have started.
    manager.PlayMusicWithIntro({clip}, clip, 0.5f);
    StepSeconds(1.5);
    manager.StopMusic();
    StepSeconds(2);
    EXPECT_EQ(log.Take(LogLevel::Info, "Prevented music after intro"), 1);
    EXPECT_FALSE(player.RequireComponent<AudioSource>().IsPlaying());
}

TEST_F(Music, AnAmbienceBedFadesInAndOutAndIsCutOffNearSilence) {
    GameObject& place = SpawnYaml(
        "components: [!AudioSource {}, !AmbienceGenerator {playOnAwake: true, "
        "loopFadeSpeed: 0.5, loopCutOffVolume: 0.2, beds: [{active: true, source: ., volume: 0.8}]}]");
    auto& generator = place.RequireComponent<AmbienceGenerator>();
    // A reference, so the checks below read the current volume and not a copy.
    const float& volume = place.RequireComponent<AudioSource>().volume;
    // At 0.5 a second the bed needs 1.6 seconds to reach 0.8.
    StepSeconds(3);
    EXPECT_EQ(volume, 0.8f);

    generator.beds[0].active = false;
    generator.StopAmbience();
    // One second takes 0.5 off 0.8 and leaves 0.3. After 1.3 seconds the fade alone would be at
    // 0.15, which is below the cut-off of 0.2, so the volume must be exactly 0.
    StepSeconds(1);
    EXPECT_NEAR(volume, 0.3f, 0.02f);
    StepSeconds(0.3);
    EXPECT_EQ(volume, 0.0f);
}

TEST_F(Music, ASingleClipIsPlayedOnTopAndNothingIsPlayedWithoutASourceOrAClip) {
    const auto clip =
        LoadYaml<AudioClip>("!AudioClip {sound: {length: 1, tones: [{frequency: 440, hold: 1}]}}");
    auto& source = SpawnYaml("components: [!AudioSource {}]").RequireComponent<AudioSource>();
    const std::vector<Ref<AudioClip>> none, one{clip};

    AudioExtensions::PlayOneShotSafe(nullptr, clip);
    AudioExtensions::PlayOneShotSafe(&source, nullptr);
    EXPECT_EQ(AudioExtensions::PlayOneShotSafeRandom(&source, none), nullptr);
    // Without a source the clip is still picked and returned, though nothing plays; with an empty
    // list there is nothing to return.
    EXPECT_EQ(AudioExtensions::PlayOneShotSafeRandom(nullptr, one), clip);
    EXPECT_FALSE(source.IsPlaying());

    // The pitch is drawn anew for each play, so 20 plays give a value outside the range a fair
    // chance to show.
    for (int play = 0; play < 20; ++play) {
        EXPECT_EQ(AudioExtensions::PlayOneShotSafeRandom(&source, 0.5f, 0.75f, one), clip);
        ASSERT_GE(source.pitch, 0.5f);
        ASSERT_LE(source.pitch, 0.75f);
    }
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, nullptr) << "a single clip is not the source's own";
}

} // namespace
} // namespace Marovane::World
