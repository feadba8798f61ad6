/*
 * Plays events through the audio system and judges the samples that reach the device by loudness,
 * frequency and largest step. Tests load small banks of pure tones, so that an expected level or
 * pitch can be worked out by hand. Listen advances the game and captures its sound together,
 * whereas Capture lets the device run on without a frame. Rendering is awaited before most
 * measurements, because a sound that is not ready yet starts late. Loudness is mostly compared
 * with a level measured earlier in the same test, not with a fixed number.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/output/SoundStage.h"
#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "support/AudioTest.h"

#include <fmt/ranges.h>

namespace Engine {
namespace {

using namespace Listening;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Lift equals the factor of the hum's pitch, as its curve runs from (1, 1) to (3, 3), and Wind
// equals its volume. The steps are 300 Hz for half a second and then 600 Hz, or 900 Hz when Kind
// is 1. The hum and the swell share one tone, so that their levels can be compared.
constexpr const char* testBank = R"(
globalParameters: [{name: Wind, initial: 1}]
events:
  - path: hum
    fadeOut: 1
    spatial: true
    minDistance: 2
    maxDistance: 10
    parameters: [{name: Lift, initial: 1, max: 2, seekSpeed: 1}]
    layers:
      - sound: {loop: true, length: 2, tones: [{frequency: 200, steady: true}]}
        pitchBy: [{parameter: Lift, curve: [[1, 1], [3, 3]]}]
        volumeBy: [{parameter: Wind, curve: [[0, 0], [1, 1]]}]
  - path: steps
    parameters: [{name: Kind}]
    layers:
      - when: [{parameter: Kind, max: 0}]
        sound: {tones: [{frequency: 300, hold: 0.5, decay: 0.01}, {frequency: 600, delay: 0.5, hold: 0.5, decay: 0.01}]}
      - when: [{parameter: Kind, min: 1}]
        sound: {tones: [{frequency: 900, hold: 0.5}]}
  - {path: held, sustain: true}
  - path: swell
    fadeIn: 1
    layers: [{sound: {loop: true, length: 2, tones: [{frequency: 200, steady: true}]}}]
)";

class AudioSystemTest : public AudioTest {
protected:
    // Waits first, so that the timeline starts with the next frame. The result may be dropped: a
    // sound plays on without its caller holding it.
    static std::shared_ptr<SoundInstance> Play(std::string_view eventPath) {
        AwaitRendering(eventPath);
        const auto instance = Audio().CreateInstance(eventPath);
        instance->Start();
        return instance;
    }

    /// Once a change has had time to reach the device.
    static float SettledLoudness(int channel = 0) {
        // Moves time on by 0.2 s and measures the second half, which counts wherever a fade is
        // running.
        return Loudness(Excerpt(Listen(0.2), 0.1, 0.2), channel);
    }
};

TEST_F(AudioSystemTest, TheGamesShortSoundsAreHeardAtSensibleLevels) {
    for (const char* path : {"ui/tap", "steps/firm", "steps/scuff"}) {
        for (const float material : {0.0f, 1.0f, 2.0f}) {
            SCOPED_TRACE(fmt::format("{} on {}", path, material));
            Play(path)->SetParameter("FootstepMaterial", material);

            EXPECT_THAT(Listen(0.4).Peak(), AllOf(Gt(0.04f), Lt(0.4f)));
            // After 0.4 s the sound must be over, which also keeps it out of the next round.
            EXPECT_LT(Listen(0.1).Peak(), 1e-4f);
        }
    }
}

TEST_F(AudioSystemTest, MusicStartsWithoutWaitingAndLoopsWithoutAClick) {
    const auto music = Audio().CreateInstance("music/stroll");
    music->Start();
    // The rendering was not awaited on purpose: starting must return at once and report that it is
    // still getting ready.
    EXPECT_EQ(music->State(), PlaybackState::Starting);
    AwaitRendering("music/stroll");

    const Samples heard = Listen(32);
    EXPECT_THAT(heard.Peak(), AllOf(Gt(0.25f), Lt(0.6f)));
    EXPECT_THAT(Loudness(heard), AllOf(Gt(0.04f), Lt(0.15f)));
    // The loop closes at 30 s. A click there would be a larger step between samples than the music
    // makes just before.
    EXPECT_LT(LargestStep(Excerpt(heard, 29.999, 30.001)), 1.5f * LargestStep(Excerpt(heard, 29.9, 29.999)));
    EXPECT_GT(Loudness(Excerpt(heard, 30, 31)), 0.03f);
    // In milliseconds: 32 s of a loop of 30 s.
    EXPECT_NEAR(music->TimelinePosition(), 2000, 40);
}

TEST_F(AudioSystemTest, BusesAndSnapshotsMultiplyDownToSilence) {
    LoadBank(testBank);
    LoadBank("snapshots: [{name: Hush, buses: [{path: master/effects, volume: 0}]}]");
    Mixer& mixer = Audio().GetMixer();
    const auto hum = Play("hum");
    const float full = SettledLoudness();

    mixer.SetBusVolume("master/music", 0);
    mixer.SetBusVolume("master/effects", 0.5f);
    mixer.SetBusVolume("master", 0.5f);
    // The hum plays on the effects bus, so only 0.5 * 0.5 counts and the silent music bus does
    // not.
    EXPECT_NEAR(SettledLoudness() / full, 0.25f, 0.01f);

    mixer.TransitionTo("Hush", 2);
    // The measured window then spans 0.95 to 1.05 s, the middle of a move of 2 s. The snapshot
    // halves the 0.25 on top of the volumes that were set.
    Listen(0.85);
    EXPECT_NEAR(SettledLoudness() / full, 0.125f, 0.01f);

    // Takes the snapshot away, so that the silence comes from the master volume alone.
    mixer.TransitionTo("Main", 0);
    mixer.SetBusVolume("master", 0);
    EXPECT_EQ(SettledLoudness(), 0.0f);
    EXPECT_THROW(mixer.SetBusVolume("master/kazoo", 1), UnknownSoundError);
}

TEST_F(AudioSystemTest, SoundsStartedTogetherTakeRenderingsOfTheirOwn) {
    LoadBank(R"(
events:
  - path: rustle
    layers: [{sound: {variations: 4, tones: [{wave: Noise, hold: 0.2, decay: 0.01}]}}]
)");
    // Two plays of one rendering are heard alike, sample for sample.
    const auto unlike = [](const Samples& one, const Samples& other) {
        Samples difference = one;
        for (std::size_t i = 0; i < difference.values.size(); ++i)
            difference.values[i] -= other.values[i];
        // Equal plays give 0, and unrelated noise of equal loudness about 1.4.
        return Loudness(difference) / Loudness(one);
    };
    std::vector<Samples> plays;
    for (int play = 0; play < 9; ++play) {
        Play("rustle");
        plays.push_back(Listen(0.3));
    }
    // A play must differ from the two before it, the number that may sound together here.
    for (std::size_t play = 2; play < plays.size(); ++play) {
        for (const std::size_t earlier : {play - 2, play - 1})
            EXPECT_GT(unlike(plays[play], plays[earlier]), 0.5f) << "plays " << earlier << " and " << play;
    }

    // As the pigeons on the pier take off together: each flaps in a time of its own.
    std::vector<double> onsets;
    for (int bird = 0; bird < 3; ++bird) {
        Play("ambience/wings");
        const Samples heard = Listen(0.8);
        // The first sample above a twentieth of the peak. Samples of all channels are interleaved,
        // so the index is divided by their number and then by the rate.
        const auto first = std::ranges::find_if(
            heard.values, [&](float value) { return std::abs(value) > 0.05f * heard.Peak(); });
        onsets.push_back(static_cast<double>(first - heard.values.begin()) / heard.channels / sampleRate);
    }
    std::ranges::sort(onsets);
    SCOPED_TRACE(fmt::format("first flaps at {}", fmt::join(onsets, " ")));
    EXPECT_GT(onsets[1] - onsets[0], 0.01);
    EXPECT_GT(onsets[2] - onsets[1], 0.01);
}

TEST_F(AudioSystemTest, ParametersChooseLayersAndBendThemAtTheirSeekSpeed) {
    LoadBank(testBank);
    Play("steps")->SetParameter("Kind", 1);
    EXPECT_NEAR(Frequency(Listen(0.5)), 900, 10);
    // Lets the steps end, so that their tone does not disturb the measurement of the hum.
    Listen(0.5);

    const auto hum = Play("hum");
    Listen(0.1);
    // An event refuses a parameter it does not declare, though another event has it.
    EXPECT_FALSE(hum->SetParameter("Kind", 1));
    EXPECT_TRUE(hum->SetParameter("Lift", 7));
    // The value is limited to the maximum of 2 and reads back at once, while the sound is still on
    // its way.
    EXPECT_EQ(hum->GetParameter("Lift"), 2.0f);
    // At a seek speed of 1 the pitch climbs from 200 to 400 Hz within this second, 300 on average,
    // and then stays.
    EXPECT_NEAR(Frequency(Listen(1)), 300, 8);
    EXPECT_NEAR(Frequency(Listen(1)), 400, 3);

    Audio().GetMixer().GlobalParameters().Set("Wind", 0);
    EXPECT_EQ(SettledLoudness(), 0.0f);
}

TEST_F(AudioSystemTest, StoppingFadesLoopsButLetsAShortSoundPlayOut) {
    LoadBank(testBank);
    // Sounds and their fades must go on while game time stands still.
    Time::SetScale(0);
    const auto hum = Play("hum");
    const float full = SettledLoudness();

    hum->Stop(StopMode::AllowFadeOut);
    Listen(0.4);
    // Measured 0.5 to 0.6 s into a fade of 1 s.
    EXPECT_THAT(SettledLoudness() / full, AllOf(Gt(0.3f), Lt(0.8f)));
    EXPECT_EQ(hum->State(), PlaybackState::Stopping);

    // Starting in the middle of a fade-out brings the same instance back to its full level.
    hum->Start();
    EXPECT_NEAR(SettledLoudness(), full, 0.005f);
    hum->Stop(StopMode::AllowFadeOut);
    Listen(1.05);
    EXPECT_EQ(hum->State(), PlaybackState::Stopped);

    hum->Start();
    Samples cut = Listen(0.2);
    hum->Stop(StopMode::Immediate);
    // Joined to what came before, so that the cut itself is measured: no audible step, yet exact
    // silence 0.05 s later.
    Append(cut, Listen(0.3));
    EXPECT_LT(LargestStep(cut), 0.02f);
    EXPECT_EQ(Excerpt(cut, 0.25, 0.5).Peak(), 0.0f);

    // Without a fade-out a short sound is not cut but plays on to its second tone. The system lets
    // go of the instance once it has ended.
    const std::weak_ptr released = Play("steps");
    released.lock()->Stop(StopMode::AllowFadeOut);
    EXPECT_NEAR(Frequency(Excerpt(Listen(1.2), 0.6, 1.0)), 600, 10);
    EXPECT_TRUE(released.expired());
}

TEST_F(AudioSystemTest, AHushingSoundGivesItsBusBackGraduallyWhetherStoppedOrPlayedOut) {
    LoadBank(R"(
events:
  - {path: flourish, bus: master/music, hushes: master/music/town, fadeOut: 1,
     layers: [{sound: {tones: [{frequency: 600, hold: 0.5, decay: 0.01}]}}]}
)");
    const Mixer& mixer = Audio().GetMixer();
    // The product of the volumes along the path, which shows the hush without a sound on that bus.
    const auto town = [&mixer] { return mixer.EffectiveVolume("master/music/town"); };

    const struct {
        const char* name;
        bool isStopped;
    } endings[] = {{"stopped halfway", true}, {"played out", false}};
    // Either way the release takes the 1 s of fadeOut, counted from the stop or from the end of
    // the tone at about 0.51 s. The checks below are loose enough for both starts.
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        const auto flourish = Play("flourish");
        Listen(0.25);
        EXPECT_EQ(town(), 0.0f);

        if (ending.isStopped)
            flourish->Stop(StopMode::AllowFadeOut);
        else
            Listen(0.4);
        Step(2);
        EXPECT_THAT(town(), AllOf(Gt(0.0f), Lt(0.3f))) << "the town came back at once";
        Listen(0.5);
        EXPECT_THAT(town(), AllOf(Gt(0.3f), Lt(0.9f)));
        Listen(0.6);
        // Exact, because a hush that left a trace would add up over many sounds.
        EXPECT_EQ(town(), 1.0f);
        EXPECT_EQ(flourish->State(), PlaybackState::Stopped);
    }
}

TEST_F(AudioSystemTest, ACrossfadeKeepsItsLevelThroughout) {
    // The tones that meet differ in frequency, so their powers add. Two linear fades would meet at
    // 0.5 each and give a loudness of 0.71, below the bound; gains whose squares add up to 1 keep
    // it level.
    LoadBank(R"(
events:
  - {path: day, bus: master/music/town, fadeOut: 1,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 300, steady: true}]}}]}
  - {path: night, bus: master/music, fadeIn: 1, fadeOut: 1,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 500, steady: true}]}}]}
  - {path: shop, bus: master/music, hushes: master/music/town, fadeIn: 1,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 500, steady: true}]}}]}
)");
    const struct {
        const char* name;
        const char* coming;
        // False where the day's sound is never told to stop, and only its bus is turned down by
        // the newcomer.
        bool stopsTheOther;
    } crossfades[] = {{"as the day's music gives way to the night's", "night", true},
                      {"as a sound hushes the bus of another", "shop", false}};
    for (const auto& crossfade : crossfades) {
        SCOPED_TRACE(crossfade.name);
        const auto going = Play("day");
        const float full = SettledLoudness();
        AwaitRendering(crossfade.coming);
        const auto coming = Audio().CreateInstance(crossfade.coming);
        coming->Start();
        if (crossfade.stopsTheOther)
            going->Stop(StopMode::AllowFadeOut);

        const Samples heard = Listen(1.2);
        for (double from = 0.0; from < 1.2; from += 0.1) {
            // Within about 1.5 dB of the level before, in each tenth of a second.
            EXPECT_THAT(Loudness(Excerpt(heard, from, from + 0.1)) / full, AllOf(Gt(0.84f), Lt(1.19f)))
                << "at " << from << " s";
        }
        going->Stop(StopMode::Immediate);
        coming->Stop(StopMode::Immediate);
        Listen(0.1);
    }
}

// As the shop's music hands over to the easel's, or the closing theme ends into it, the town's music stays down:
// neither sound holds the town's bus alone midway, but the two together do.
TEST_F(AudioSystemTest, TheTownsMusicStaysHushedAsOneSoundThatHushesItHandsOverToAnother) {
    LoadBank(R"(
events:
  - {path: town, bus: master/music/town,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 300, steady: true}]}}]}
  - {path: shop, bus: master/effects, hushes: master/music/town, fadeIn: 1.5, fadeOut: 2,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 500, steady: true}]}}]}
  - {path: finale, bus: master/effects, hushes: master/music/town, fadeOut: 3,
     layers: [{sound: {tones: [{frequency: 600, hold: 2.5, decay: 0.01}]}}]}
  - {path: easel, bus: master/effects, hushes: master/music/town, fadeIn: 1.5, fadeOut: 2,
     layers: [{sound: {loop: true, length: 2, tones: [{frequency: 700, steady: true}]}}]}
)");
    // Only the town's music reaches the device, so that what is heard is how far it is hushed.
    Audio().GetMixer().SetBusVolume("master/effects", 0.0f);
    const auto town = Play("town");
    const float full = SettledLoudness();
    // Rendered beforehand, since a delay at the handover would let the town come back by itself.
    AwaitRendering("easel");

    const struct {
        const char* name;
        const char* going;
        bool playsOut;
    } handovers[] = {{"as the shop's music is stopped", "shop", false},
                     {"as the closing theme ends by itself", "finale", true}};
    for (const auto& handover : handovers) {
        SCOPED_TRACE(handover.name);
        const auto going = Play(handover.going);
        Listen(2);
        EXPECT_LT(SettledLoudness() / full, 0.01f);

        if (handover.playsOut) {
            // Goes frame by frame, so that the easel starts within a frame of the ending; a longer
            // wait would leave a gap of its own.
            while (going->State() != PlaybackState::Stopped)
                Listen(frameSeconds);
        } else {
            going->Stop(StopMode::AllowFadeOut);
        }
        const auto coming = Audio().CreateInstance("easel");
        coming->Start();

        const Samples heard = Listen(2.5);
        // Covers both the easel's fade-in of 1.5 s and the release of the sound before it, which
        // takes 2 or 3 s.
        for (double from = 0.0; from < 2.5; from += 0.1) {
            EXPECT_LT(Loudness(Excerpt(heard, from, from + 0.1)) / full, 0.1f)
                << "the town's music came back at " << from << " s";
        }
        coming->Stop(StopMode::AllowFadeOut);
        Listen(2.2);
        // The hush must end with its last holder; a count that went wrong in the handover would
        // keep the town quiet.
        EXPECT_NEAR(SettledLoudness() / full, 1.0f, 0.01f) << "the town's music was not given back";
    }
    town->Stop(StopMode::Immediate);
}

TEST_F(AudioSystemTest, AFrameThatTakesLongNeitherCutsOffAFadeOutNorSkipsAFadeInOrAMoveToAnotherMix) {
    LoadBank(testBank);
    // As the first frame after a scene is put up may take, on a slow machine.
    const auto longFrame = [] {
        // Longer than the fades of 1 s below: a frame counted in full would finish them unheard.
        Application::RunFrame(1.5);
        Audio().Capture(1.5);
    };

    const auto hum = Play("hum");
    const float full = SettledLoudness();
    hum->Stop(StopMode::AllowFadeOut);
    Step();
    longFrame();
    // The long frame may count for only a small part of the fade, which then needs further frames
    // to end.
    EXPECT_EQ(hum->State(), PlaybackState::Stopping);
    EXPECT_GT(SettledLoudness() / full, 0.4f) << "the fade-out was cut off";
    Listen(1.2);
    EXPECT_EQ(hum->State(), PlaybackState::Stopped);

    const auto swell = Play("swell");
    Step();
    longFrame();
    EXPECT_LT(SettledLoudness() / full, 0.4f) << "the fade-in was skipped";
    Listen(1.2);
    // Compares the swell with the hum's level, as both play the same tone.
    EXPECT_NEAR(SettledLoudness(), full, 0.01f);

    LoadBank("snapshots: [{name: Hush, buses: [{path: master/effects, volume: 0}]}]");
    Mixer& mixer = Audio().GetMixer();
    mixer.TransitionTo("Hush", 1);
    Step();
    longFrame();
    EXPECT_GT(mixer.EffectiveVolume("master/effects"), 0.8f) << "the move to another mix was skipped";
    Listen(1);
    EXPECT_EQ(mixer.EffectiveVolume("master/effects"), 0.0f);
}

TEST_F(AudioSystemTest, TheTimelineCanBeMovedPausedAndSustained) {
    LoadBank(testBank);
    const auto steps = Play("steps");
    Listen(0.1);
    // In milliseconds, 0.1 s into the second tone.
    steps->SetTimelinePosition(600);
    EXPECT_NEAR(Frequency(Excerpt(Listen(0.2), 0.05, 0.2)), 600, 15);

    steps->SetPaused(true);
    EXPECT_EQ(Excerpt(Listen(1), 0.1, 1).Peak(), 0.0f);
    // 600 plus the 200 heard since; the paused second adds nothing.
    EXPECT_NEAR(steps->TimelinePosition(), 800, 20);
    steps->SetPaused(false);
    // The tone holds until 1000 ms, just enough for the 0.2 s that this takes.
    EXPECT_GT(SettledLoudness(), 0.05f);

    const auto held = Play("held");
    Step(2);
    // The event has no layers, so sustaining alone keeps it alive, and a stop has nothing to fade.
    EXPECT_EQ(held->State(), PlaybackState::Sustaining);
    held->Stop(StopMode::AllowFadeOut);
    Step();
    EXPECT_EQ(held->State(), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, WhileTheWindowIsMinimisedEverySoundHoldsWhereItWas) {
    LoadBank(testBank);
    Time::SetScale(0);
    const auto hum = Play("hum");
    // Paused on its own account, which must stay apart from the pause of the whole application.
    hum->SetPaused(true);
    const auto steps = Play("steps");
    Listen(0.1);

    // No frame is stepped meanwhile, but the device goes on. The sound fades out over its first few milliseconds.
    Application::OnPauseChanged().RaiseGuarded(true);
    EXPECT_EQ(Excerpt(Audio().Capture(1), 0.01, 1).Peak(), 0.0f);

    // The first of the two tones, which had 0.4 s to go, goes on, and the hum that was paused of its own stays so.
    Application::OnPauseChanged().RaiseGuarded(false);
    EXPECT_NEAR(Frequency(Excerpt(Listen(0.3), 0.05, 0.3)), 300, 15);
    EXPECT_TRUE(hum->IsPaused());
}

TEST_F(AudioSystemTest, TheSoundFadesRatherThanClicksAsTheWindowIsMinimisedAndComesBack) {
    LoadBank(testBank);
    Play("swell");
    Listen(1.2);

    // A cut mid-wave steps far above the tone's own steps; two moments a quarter of its period apart make sure
    // that one of them is not near a crossing of zero.
    for (const double lead : {0.0, 0.0012}) {
        SCOPED_TRACE(lead);
        // The swell is past its fade-in, so this gives the largest step and the level of an
        // undisturbed tone.
        Samples heard = Audio().Capture(0.1 + lead);
        const float steady = LargestStep(heard);
        const float level = Loudness(heard);

        Application::OnPauseChanged().RaiseGuarded(true);
        const Samples away = Audio().Capture(0.5);
        Append(heard, away);
        Application::OnPauseChanged().RaiseGuarded(false);
        Append(heard, Listen(0.3));

        EXPECT_EQ(Excerpt(away, 0.01, 0.5).Peak(), 0.0f);
        EXPECT_LT(LargestStep(heard), 1.25f * steady);
        // From 0.1 s after the return, when the fade back in must be over.
        EXPECT_NEAR(Loudness(Excerpt(heard, 0.7 + lead, 0.9 + lead)), level, 0.02f * level);
    }
}

TEST_F(AudioSystemTest, ASpatialSoundFollowsItsObjectRoundTheListener) {
    LoadBank(testBank);
    Transform& ears = SpawnYaml("components: [!AudioListener {}]").GetTransform();
    GameObject& bee = SpawnYaml("position: [2, 0, 0]");
    const auto hum = Play("hum");
    hum->AttachTo(bee.GetTransform());
    const float close = SettledLoudness(1);
    // The bee is on the right, so channel 1 carries most of it.
    EXPECT_GT(close, 3 * SettledLoudness(0));

    bee.GetTransform().SetPosition({6, 0, 0});
    // Halfway between the distances: (10 - 6) / (10 - 2) = 0.5.
    EXPECT_NEAR(SettledLoudness(1) / close, 0.5f, 0.02f);

    // With its object gone the sound stays at the last place, 6 to the right; turning the listener
    // round puts it on the left at the same level.
    bee.DestroyNow();
    ears.SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(SettledLoudness(0) / close, 0.5f, 0.02f);
}

TEST_F(AudioSystemTest, APlainSourcePlaysItsClipWithPitchAndPan) {
    auto& source = SpawnYaml(R"(
components:
  - !AudioSource
    clip: !AudioClip {sound: {tones: [{frequency: 200, attack: 0.01, hold: 0.98, decay: 0.01}]}}
    pitch: 2
    stereoPan: -1
)")
                       .RequireComponent<AudioSource>();
    EXPECT_NEAR(source.clip->Length(), 1.0f, 0.001f);
    // Asks again until the clip is rendered, since this sound has no event path to wait for.
    while (!Audio().Stage()->Prepare({source.clip, &source.clip->sound}).ready)
        std::this_thread::yield();

    source.PlayOneShot(source.clip);
    const Samples heard = Listen(0.4);
    EXPECT_NEAR(Frequency(heard), 400, 6);
    EXPECT_GT(Loudness(heard, 0), 3 * Loudness(heard, 1));
    // At twice the pitch the clip of 1 s lasts 0.5 s, so it is over after 0.6 s.
    Listen(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    // Twice the length of one pass, so that sound after it can only come from the loop.
    Listen(1);
    EXPECT_GT(SettledLoudness(), 0.1f);
    source.SetEnabled(false);
    EXPECT_EQ(SettledLoudness(), 0.0f);
}

TEST_F(AudioSystemTest, WithoutASoundFontScoresAreSilentAndItIsSaidOnce) {
    // Set before a score is rendered, or the first one could still find its instruments.
    Audio().soundFont = userFolder.path / "missing.sf2";
    LoadBank("events: [{path: jingle, layers: [{sound: {score: {parts: [{notes: C4}]}}}]}]");
    const auto music = Play("music/stroll");
    Play("jingle");

    EXPECT_EQ(Listen(0.5).Peak(), 0.0f);
    EXPECT_EQ(music->State(), PlaybackState::Playing);
    // Two scores lacked the font, yet one warning is logged.
    EXPECT_EQ(log.Take(LogLevel::Warning, "sound font"), 1);
}

TEST_F(AudioSystemTest, WithoutADeviceSoundsStillTakeTheirTime) {
    Audio().output = AudioOutput::None;
    LoadBank(testBank);
    const auto steps = Audio().CreateInstance("steps");
    steps->Start();

    // The tones end at about 1.01 s, and the clock must get there although no samples are drawn:
    // still playing at 0.95 s, stopped by 1.1 s.
    StepSeconds(0.95);
    EXPECT_EQ(steps->State(), PlaybackState::Playing);
    StepSeconds(0.15);
    EXPECT_EQ(steps->State(), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, ABrokenEventIsReportedAndTheRestOfItsBankPlays) {
    // The third event repeats a path that the game's own sounds already use. A fault within one
    // event is logged and costs only that event.
    LoadBank(R"(
events:
  - {path: lost, bus: master/nowhere}
  - {path: deaf, layers: [{when: [{parameter: Tpyo}]}]}
  - {path: ui/tap}
  - {path: fine}
)");
    for (const char* cause : {"master/nowhere", "Tpyo", "same path"})
        EXPECT_EQ(log.Take(LogLevel::Error, cause), 1) << cause;
    EXPECT_THROW(Audio().CreateInstance("lost"), UnknownSoundError);
    EXPECT_NO_THROW(Audio().CreateInstance("fine"));

    // A score that cannot be read, by contrast, throws while the bank is loaded, and says where
    // the note stands.
    EXPECT_THAT(
        [] { LoadBank("events: [{path: a, layers: [{sound: {score: {parts: [{notes: C4 X4}]}}}]}]"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("part 1, bar 1: 'X4' is not a note")));
}

} // namespace
} // namespace Engine
