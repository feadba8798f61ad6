/*
 * Plays a small test bank through the audio system and judges it by what is heard: Listen renders
 * a stretch of sound, and its frequency, peak or loudness is measured. Each event has its own
 * pitch, so the frequency tells which one is sounding. Listening also moves the audio on, so the
 * order and length of these calls are part of each test.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/base/Time.h"
#include "game/core/RegisterTypes.h"
#include "game/core/audio/EventPlayableAudio.h"
#include "game/core/audio/LoggingAudioInstance.h"
#include "game/core/audio/MixerBusSettings.h"
#include "game/core/audio/NullAudioInstance.h"
#include "game/core/audio/PickByWeight.h"
#include "game/core/audio/PlayableAudioPool.h"
#include "game/core/audio/RandomizedPlayableAudio.h"
#include "support/AudioTest.h"

namespace Marovane {
namespace {

using namespace Listening;
using testing::ElementsAre;

// The event rising sounds at 300 Hz for its first second and at 600 Hz from 1 to 3 seconds, so
// pitch also reveals position. The loops low and high sound at 200 and 800 Hz. Wind is global;
// Size belongs to rising and high, not to low.
constexpr const char* testBank = R"(
globalParameters: [{name: Wind}]
events:
  - path: rising
    fadeOut: 0.5
    parameters: [{name: Size, initial: 0.25}]
    layers:
      - sound: {tones: [{frequency: 300, hold: 1, decay: 0.01}, {frequency: 600, delay: 1, hold: 2}]}
  - {path: low, layers: [{sound: {loop: true, length: 1, tones: [{frequency: 200, steady: true}]}}]}
  - path: high
    parameters: [{name: Size}]
    layers: [{sound: {loop: true, length: 1, tones: [{frequency: 800, steady: true}]}}]
)";

class PlayableAudioTest : public AudioTest {
protected:
    PlayableAudioTest() { RegisterCoreTypes(Types()); }

    // The bank is loaded at the first call and not in the constructor, because the volume test
    // needs the time before banks exist. Later calls reuse it.
    static Ref<PlayableAudio> Sound(const std::string& yaml) {
        if (!Audio().AreBanksLoaded()) {
            LoadBank(testBank);
            for (const char* path : {"rising", "low", "high"})
                AwaitRendering(path);
        }
        return LoadYaml<PlayableAudio>(yaml);
    }

    // Measures only the second half of 0.2 seconds, which leaves a sound that was just cut time to
    // die away. Each call moves the audio on by those 0.2 seconds.
    static float Pitch() { return Frequency(Excerpt(Listen(0.2), 0.1, 0.2)); }
};

TEST_F(PlayableAudioTest, PausingKeepsThePlaceAndTheClockIsRealTime) {
    const auto instance = Sound("!EventPlayableAudio {eventRef: rising}")->SpawnInstance();
    Time::SetScale(0);
    EXPECT_EQ(instance->GetPosition(), 0.0f);

    instance->Play();
    Listen(1.5);
    EXPECT_NEAR(instance->GetPosition(), 1.5f, 0.001f);

    instance->Pause();
    EXPECT_FALSE(instance->IsPlaying() || instance->IsPaused() || instance->IsStopped()) << "while it fades";
    Listen(3);
    EXPECT_TRUE(instance->IsStopped());

    // After its fade a paused instance reports stopped, but it has kept its place: resuming past
    // the first second gives 600 Hz, where a restart would give 300.
    instance->UnPause();
    EXPECT_NEAR(Pitch(), 600, 15);

    instance->Stop(true);
    EXPECT_EQ(instance->GetPosition(), 0.0f);
    instance->Play();
    EXPECT_NEAR(Pitch(), 300, 15);

    instance->Release();
    // Release cuts the instance's tie to the sound, so this Stop has nothing left to act on.
    instance->Stop(true);
    EXPECT_TRUE(instance->IsStopped()) << "it answers as an empty one";
    EXPECT_NEAR(Pitch(), 300, 15) << "but the sound plays on";
}

TEST_F(PlayableAudioTest, ALoopThatIsDroppedUnreleasedEnds) {
    auto instance = Sound("!EventPlayableAudio {eventRef: low}")->SpawnInstance();
    instance->Play();
    Listen(0.2);
    // Unlike Release, which lets the sound play on, destroying the instance ends it.
    instance.reset();
    EXPECT_EQ(Excerpt(Listen(0.4), 0.2, 0.4).Peak(), 0.0f);
}

TEST_F(PlayableAudioTest, OnlyInstancesSetGlobalParameters) {
    const auto sound =
        Sound("!EventPlayableAudio {eventRef: rising, parameters: [{parameterKey: Wind, value: 3}]}");
    const ParameterSet& globals = Audio().GetMixer().GlobalParameters();

    sound->PlayOneShot();
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("Unable to set parameter 'Wind' on event 'rising'"));
    EXPECT_EQ(globals.Target("Wind"), 0.0f);
    EXPECT_NEAR(Pitch(), 300, 15);

    float size = 0;
    // Spawning applies the configured Wind, and the value stays in the mixer after this temporary
    // instance is gone.
    EXPECT_TRUE(sound->SpawnInstance()->GetParameter("Size", size));
    EXPECT_EQ(size, 0.25f);
    EXPECT_EQ(globals.Target("Wind"), 3.0f);
}

TEST_F(PlayableAudioTest, AnUnknownEventIsOneWarningAndANullInstance) {
    for (const auto& [yaml, event] : {std::pair("!EventPlayableAudio {eventRef: missing}", "missing"),
                                      {"!RandomizedPlayableAudio {variants: [{eventRef: lost}]}", "lost"}}) {
        SCOPED_TRACE(yaml);
        const auto sound = Sound(yaml);
        // Three one-shots and a spawn ask for the same missing event, yet only one warning is
        // logged.
        sound->PlayOneShot();
        sound->PlayOneShot(Vec3(1.0f));
        sound->PlayOneShotAttached(SpawnYaml("name: Bell").GetTransform());
        const auto instance = sound->SpawnInstance();
        instance->Play();

        EXPECT_FALSE(instance->IsPlaying() || instance->IsStopped());
        EXPECT_THAT(log.Take(LogLevel::Warning),
                    ElementsAre(fmt::format("No sound bank has the event '{}'", event)));
    }
}

TEST_F(PlayableAudioTest, AVariantWithAnUnknownEventIsSilentWhileTheOthersPlay) {
    const auto instance =
        Sound("!RandomizedPlayableAudio {variants: [{eventRef: low}, {eventRef: missing}]}")->SpawnInstance();
    // With equal weights, the chance that 40 plays miss one variant altogether is about 2 in 2^40.
    // The missing event is still drawn and cuts the sound before it, hence the silence.
    int silences = 0;
    for (int play = 0; play < 40; ++play) {
        instance->Play();
        const bool isSilent = !instance->IsPlaying();
        silences += isSilent;
        if (isSilent)
            ASSERT_LT(Loudness(Excerpt(Listen(0.2), 0.1, 0.2)), 0.001f);
        else
            ASSERT_NEAR(Pitch(), 200, 15);
    }
    EXPECT_GT(silences, 0);
    EXPECT_LT(silences, 40);
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("No sound bank has the event 'missing'"));
}

TEST_F(PlayableAudioTest, EverySoundOfTheGameNamesAnEventAndItsParameters) {
    Audio().output = AudioOutput::None;
    int sounds = 0;
    for (const std::string& key : Assets::AllKeys()) {
        if (key.starts_with("audio/sounds/")) {
            Assets::Load<PlayableAudio>(key)->SpawnInstance();
            ++sounds;
        }
    }
    // Without this, a changed key prefix would let the test pass with nothing checked.
    EXPECT_GT(sounds, 0);
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(PlayableAudioTest, VariantsAreChosenByWeightAndCutEachOther) {
    // The running sums are 1, 2 and 4, and a draw picks the first sum it doesn't exceed: 1.0 still
    // gives index 0 and 1.5 gives 1. A draw of 4.1 lies beyond the total and falls to the last
    // variant.
    const std::vector<RandomizedPlayableAudio::Variant> weights = {{{}, 1}, {{}, 1}, {{}, 2}};
    for (const auto& [draw, index] : {std::pair(0.5f, 0), {1.0f, 0}, {1.5f, 1}, {3.0f, 2}, {4.1f, 2}})
        EXPECT_EQ(&PickByWeight(weights, draw), &weights[index]) << draw;

    const auto instance = Sound(R"(!RandomizedPlayableAudio
variants: [{eventRef: low}, {eventRef: rising, weight: 0}, {eventRef: high, weight: 3}])")
                              ->SpawnInstance();
    EXPECT_FALSE(instance->IsStopped());
    // False speaks only for the present variant. The value is remembered, and high reports Size 9
    // whenever it is drawn.
    EXPECT_FALSE(instance->SetParameter("Size", 9)) << "the first variant has no such parameter";

    int lows = 0;
    for (int play = 0; play < 200; ++play) {
        instance->Play();
        float size = 0;
        const bool isHigh = instance->GetParameter("Size", size);
        lows += !isHigh;
        ASSERT_EQ(size, isHigh ? 9 : 0);
        ASSERT_NEAR(Pitch(), isHigh ? 800 : 200, 15);
    }
    // The weight of low is 1 of 4, so about 50 of 200 plays are expected, and 18 is roughly three
    // standard deviations. With weight 0, rising is not drawn.
    EXPECT_NEAR(lows, 50, 18);
}

TEST_F(PlayableAudioTest, APoolGoesRoundItsInstancesAndHoldsAtLeastOne) {
    const auto footsteps = Assets::Load<PlayableAudio>("audio/sounds/Footsteps");
    PlayableAudioPool pool(*footsteps, 3);
    std::vector<IAudioInstance*> given;
    for (int i = 0; i < 4; ++i)
        given.push_back(&pool.AvailableInstance());
    EXPECT_EQ(std::set(given.begin(), given.end()).size(), 3u);
    EXPECT_EQ(given[3], given[0]);

    PlayableAudioPool empty(*footsteps, 0);
    // A size of 0 still yields one instance, which both requests share.
    EXPECT_EQ(&empty.AvailableInstance(), &empty.AvailableInstance());
    EXPECT_EQ(log.Take(LogLevel::Warning, "poolSize < 1"), 1);
}

TEST_F(PlayableAudioTest, TheLoggingWrapperLogsCallsButNotQuestions) {
    LoggingAudioInstance logged("Door", std::make_unique<NullAudioInstance>());
    log.Take(LogLevel::Info);
    logged.IsPlaying();
    logged.SetParameter("Size", 0.5f);
    logged.StopAndRelease(true);
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("Door: SetParameter('Size', 0.50)", "Door: Stop('True')", "Door: Release()"));
}

TEST_F(PlayableAudioTest, AVolumeSetBeforeTheBanksLoadAppliesOnce) {
    const auto music = Assets::Load<BusAudioSettings>("audio/buses/Music");
    float volume = 1;
    // The call reports failure before initialization, but 0.3 is kept and takes effect once the
    // audio is initialized.
    EXPECT_FALSE(music->SetSettingVolume(0.3f));

    Audio().Initialize();
    EXPECT_TRUE(music->GetSettingVolume(volume));
    EXPECT_EQ(volume, 0.3f);

    EXPECT_TRUE(music->SetSettingVolume(0.8f));
    // If the early 0.3 were still pending, loading a bank could bring it back over 0.8.
    LoadBank(testBank);
    music->GetSettingVolume(volume);
    EXPECT_EQ(volume, 0.8f);

    const auto missing = LoadYaml<BusAudioSettings>("!MixerBusSettings {busPath: master/kazoo}");
    EXPECT_FALSE(missing->SetSettingVolume(1));
    EXPECT_FALSE(missing->GetSettingVolume(volume));
    // A failed read sets the output to 0 instead of leaving the earlier 0.8 in it.
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(log.Take(LogLevel::Error, "master/kazoo"), 2);
}

TEST_F(PlayableAudioTest, AStatesSoundEndsWithItAndAnOverrideStaysOnItsOwnAnimator) {
    RegisterAnimationTypes(Types());
    // Called just to load the bank; the returned sound is dropped.
    Sound("!EventPlayableAudio {eventRef: low}");
    Assets::AddYaml("Door", R"(!AnimatorController
states:
  Shut:
  Open: {behaviours: [!PlayAnimatorSound {onEnterSound: !EventPlayableAudio {eventRef: low}, oneshot: false}]})");
    auto& plain = SpawnYaml("components: [!Animator Door]").RequireComponent<Animator>();
    auto& special = SpawnYaml(R"(components:
  - !Animator Door
  - !AnimatorSoundOverride {onEnterSound: !EventPlayableAudio {eventRef: high}})")
                        .RequireComponent<Animator>();

    // Both animators use the same controller asset, so the override must act per animator: special
    // plays high, while plain still plays low.
    special.Play("Open");
    EXPECT_NEAR(Pitch(), 800, 15);

    special.Play("Shut");
    plain.Play("Open");
    Listen(1);
    EXPECT_NEAR(Pitch(), 200, 15);

    // The animator is destroyed while still in Open, so the state's loop has to end without a
    // change of state.
    plain.DestroyNow();
    Listen(1);
    EXPECT_LT(Loudness(Listen(0.2)), 0.001f);
}

} // namespace
} // namespace Marovane
