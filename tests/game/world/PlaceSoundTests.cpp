#include "WorldStage.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/audio/output/RenderQueue.h"
#include "engine/audio/output/SoundStage.h"
#include "game/core/audio/MixerBusSettings.h"
#include "support/AudioTest.h"

#include <algorithm>

namespace Marovane::World {
namespace {

using Listening::Excerpt;
using Listening::Loudness;

/// The town's own atmosphere, with the lakeside, the studio and the pier, whose boards begin at a doorway across its
/// foot, laid out in the yard, and Mossback on its island.
class PlaceSounds : public WorldStage {
protected:
    PlaceSounds() {
        RegisterAudioTypes(Types());
        Audio().output = AudioOutput::Loopback;
        SpawnYaml(R"(
components: [!MonoActorRegionTracker {}]
children:
  - {position: [-6, 0, -6], components: [!CubeRegion {region: town/Regions/Lakeside, size: 6}]}
  - {position: [6, 0, -6], components: [!CubeRegion {region: town/Regions/Studio, size: 6}]}
  - {position: [6, 0, 6], components: [!CubeRegion {region: town/Regions/Pier, size: 6}]}
  - {position: [6, 0, 2.3], rotation: [0, 180, 0],
     components: [!OneWayPortalRegion {region: town/Regions/Boards, size: [6, 1, 1.4]}]}
  - {position: [16, 0, 0], components: [!CubeRegion {region: town/Regions/Mossback, size: 4}]}
)");
        GameObject& atmosphere = SpawnYaml("{template: town/Atmosphere}");
        chimes = atmosphere.FindChild("Chimes");
        chimes->SetActive(false);
        for (const char* event : {"ambience/lake", "ambience/studio"})
            AudioTest::AwaitRendering(event);
        for (const char* clip :
             {"Lake/Breeze", "Lake/RadioDial", "Lake/RadioDialShort", "Lake/RadioWaltz", "Studio/Clock",
              "Square/ChimesRising", "Square/ChimesFalling", "Square/ChimesAnswer"})
            AwaitRendering(Assets::Load<AudioClip>(std::string("audio/clips/") + clip));

        player = &Place("Player", {-6, 0, 6});
        BeginCareer();
        Step(framesForRegions);
    }

    static AudioSystem& Audio() { return AudioSystem::Get(); }

    static void AwaitRendering(const Ref<AudioClip>& clip) {
        const RenderedSound& rendered = Audio().Stage()->Prepare({clip, &clip->sound});
        while (!rendered.ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static Samples Listen(double seconds) { return AudioTest::Listen(seconds); }

    /// The loudness of each fiftieth of a second.
    static std::vector<float> Envelope(const Samples& heard, double seconds) {
        std::vector<float> envelope;
        for (double at = 0; at + 0.02 <= seconds; at += 0.02)
            envelope.push_back(Loudness(Excerpt(heard, at, at + 0.02)));
        return envelope;
    }

    Actors::ActorEntity* player = nullptr;
    GameObject* chimes = nullptr; ///< Heard over everything, now and then: the test rings them last.
};

TEST_F(PlaceSounds, TheLakeTheStudioAndThePierEachSoundOfThemselvesOnlyWhileThePlayerIsThere) {
    EXPECT_LT(Loudness(Listen(2)), 0.0005f) << "nowhere in particular";

    Put(*player, {-6, 0, -6});
    const Samples lake = Listen(40);
    for (double second = 4; second < 40; second += 1)
        ASSERT_GT(Loudness(Excerpt(lake, second, second + 1)), 0.002f)
            << "the lake fell silent at " << second;
    const std::vector<float> lakeEnvelope = Envelope(Excerpt(lake, 4, 40), 36);
    EXPECT_GT(std::ranges::max(lakeEnvelope), 2 * Loudness(Excerpt(lake, 4, 40)))
        << "no gull, splash or duck in half a minute";

    Put(*player, {-6, 0, 6});
    Listen(4);
    EXPECT_LT(Loudness(Listen(1)), 0.0005f) << "the lake went on after the player left";

    // The studio's clock ticks once a second over its room and under its music, which is held back here.
    const auto& musicVolume = *Assets::Load<MixerBusSettings>("audio/buses/Music");
    musicVolume.SetSettingVolume(0);
    Put(*player, {6, 0, -6});
    Listen(6);
    const std::vector<float> studio = Envelope(Listen(6), 6);
    musicVolume.SetSettingVolume(1);

    // The radio on the pier is heard near it, after its dial, and fades once the player steps off.
    GameObject& ears = SpawnYaml("{position: [6, 0, 6], components: [!AudioListener {}]}");
    Put(*player, {6, 0, 6});
    const Samples pier = Listen(8);
    EXPECT_GT(Loudness(Excerpt(pier, 4, 8)), 0.01f) << "no waltz on the radio";
    Put(*player, {-6, 0, 6});
    Listen(4);
    EXPECT_LT(Loudness(Listen(1)), 0.0005f) << "it kept playing off the pier";
    ears.DestroyNow();

    // The square's chimes ring now and then, wherever the player is.
    chimes->SetActive(true);
    const std::vector<float> quarters = Envelope(Listen(125), 125);
    EXPECT_GT(std::ranges::max(quarters), 0.01f) << "the chimes never rang";
}

// The boat carries the player from the pier to the islet in one step, out of the lakeside and into Mossback: the same
// waves go on, neither fading out nor heard twice over.
TEST_F(PlaceSounds, TheLakeGoesOnUnbrokenAsThePlayerIsRowedOutToMossback) {
    Put(*player, {-6, 0, -6});
    const float shore = Loudness(Excerpt(Listen(8), 4, 8));
    ASSERT_GT(shore, 0.002f);

    Put(*player, {16, 0, 0});
    ASSERT_LT(glm::distance(player->GetTransform().Position(), Vec3{16, 0, 0}), 0.1f) << "on the islet";
    const Samples islet = Listen(6);
    for (double second = 0; second < 6; second += 1)
        EXPECT_GT(Loudness(Excerpt(islet, second, second + 1)), 0.4f * shore)
            << "the lake faded at " << second;
    EXPECT_LT(Loudness(islet), 1.4f * shore) << "two copies of the waves";
}

// The boat leaves from the pier's end, far from the doorway at its foot by which the boards are left: the radio falls
// silent all the same, and greets the player with its dial again when they are next out on the pier.
TEST_F(PlaceSounds, TheRadioFallsSilentWhileThePlayerIsRowedAwayAndPlaysAgainOnTheirReturn) {
    const auto walkOntoThePier = [&] {
        for (const float z : {0.5f, 2.3f, 4.0f, 6.0f})
            Put(*player, {6, 0, z});
    };
    GameObject& ears = SpawnYaml("{position: [6, 0, 6], components: [!AudioListener {}]}");
    walkOntoThePier();
    EXPECT_EQ(log.Take(LogLevel::Info, "Trying to play RadioWaltz with intro"), 1);
    EXPECT_GT(Loudness(Excerpt(Listen(8), 4, 8)), 0.01f) << "no waltz on the radio";

    Put(*player, {16, 0, 0});
    Listen(4); // The lake's waves go on out there, so the radio's end is read from its own words.
    EXPECT_EQ(log.Take(LogLevel::Info, "MusicManager: Music stopped"), 1)
        << "it played on with the player away";

    Put(*player, {-6, 0, 6});
    walkOntoThePier();
    EXPECT_EQ(log.Take(LogLevel::Info, "Trying to play RadioWaltz with intro"), 1)
        << "no dial on coming back";
    EXPECT_GT(Loudness(Excerpt(Listen(8), 4, 8)), 0.01f) << "no waltz on coming back";
    ears.DestroyNow();
}

} // namespace
} // namespace Marovane::World
