/*
 * Checks when the fog feature warns that its material is missing, by recording single frames under
 * a fog that is on or off. Each frame has its own scene and volume stack, and the tests then count
 * the warnings in the log.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/RegisterTypes.h"
#include "game/easel/RegisterTypes.h"
#include "game/easel/rendering/FancyFogRenderer.h"
#include "support/EngineTest.h"

namespace Marovane::Easel {
namespace {

class Fog : public EngineTest {
protected:
    Fog() {
        RegisterGraphicsTypes(Types());
        Easel::RegisterTypes(Types());
    }

    /// Records one frame of the feature, under a fog whose `enabled` is as given.
    static void RecordUnderFog(const FancyFogRenderer& feature, bool enabled) {
        // Doubled braces are how fmt writes a literal brace; the one single pair takes enabled, as
        // true or false.
        GameObject& scene = SpawnYaml(fmt::format(R"(components:
  - !Camera {{}}
  - !PostProcessVolume {{profile: {{effects: [!FancyFogVolume {{enabled: {}, fogStrength: 0.4}}]}}}})",
                                                  enabled));
        VolumeStack volumes;
        volumes.Gather();
        CommandBuffer commands;
        feature.Record(commands, {scene.RequireComponent<Camera>(), volumes, Mat4(1), Mat4(1)});
        // Destroyed at once, so that the next call gathers only its own volume and no earlier fog
        // decides its result.
        scene.DestroyNow();
    }
};

TEST_F(Fog, AFeatureWithoutAMaterialWarnsOnceAFrameAndOnlyUnderAFogThatIsOn) {
    const auto bare = LoadYaml<FancyFogRenderer>("!FancyFogRenderer {}");
    RecordUnderFog(*bare, false);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Missing Blit Material"), 0);
    RecordUnderFog(*bare, true);
    RecordUnderFog(*bare, true);
    EXPECT_EQ(log.Take(LogLevel::Warning, "blit pass will not execute"), 2);

    const auto dressed = LoadYaml<FancyFogRenderer>("!FancyFogRenderer {blitMaterial: materials/Cloud}");
    RecordUnderFog(*dressed, true);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Missing Blit Material"), 0);
}

} // namespace
} // namespace Marovane::Easel
