/*
 * Checks what the venue loads, shows and simplifies as the player's region, the camera's distance
 * and the level of detail change. The fixture provides small scenes as YAML and stands in for the
 * source of regions, so a test moves the player by setting a flag and then steps the game until
 * the effect arrives. Several tests name assets that do not exist: each expects an error giving
 * file and line, and then that everything else carries on.
 */
#include "VenueStage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/StaticBatch.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/InjectObject.h"
#include "game/core/lod/LODSelector.h"
#include "game/core/lod/SceneLevels.h"

namespace Marovane::VenueFlow {
namespace {

// Registers itself as the region broadcaster. Setting isInside raises no event, so tests that want
// the streamer to notice at once call ForceUpdate.
struct OneRegion final : InjectObject, DefaultActorRegionChangeBroadcaster {
    OneRegion() : InjectObject(true) { DefineAs<IActorRegionChangeBroadcaster>(this); }

    // Gives one answer for each actor and each valid region. An invalid id is always outside,
    // which the test with the misspelt region depends on.
    bool IsActorInRegion(ActorId, RegionId id) override { return isInside && id.IsValid(); }

    bool isInside = false;
};

class Streaming : public VenueStage {
protected:
    Streaming() {
        Assets::AddYaml("scenes/Near", "!Scene {children: []}");
        Assets::AddYaml("scenes/Far", "!Scene {children: []}");
        Assets::AddYaml("scenes/Broken", "!Scene {children: [{colour: none}]}");
        // The level is set on the class and not on an object, so each test begins by putting it
        // back to 0.
        LODSelector::SetLevel(0);
    }

    // The list is indexed by level of detail: with "[scenes/Far, scenes/Near]", level 0 loads Far
    // and level 1 loads Near. Doubled braces are how fmt writes a single one.
    static void Stream(std::string_view levels) {
        SpawnYaml(fmt::format(R"(
components:
  - !MonoEnvironmentStreamer
    streamingConfigs:
      - streamAction: !LODSceneStreamAction {{phoneSceneLodLevels: {}}}
        loadRules: [!ActorInRegionEnvironmentRule {{actor: people/Actors/Player, region: town/Regions/Pier}}]
        setMainRule: !AlwaysEnvironmentRule {{}})",
                              levels));
    }

    // Made with the fixture, so the broadcaster is registered before a test spawns the streamer
    // whose rules ask for it.
    OneRegion region;
    InjectReference<IEnvironmentStreamer> streamer;
};

TEST_F(Streaming, APartFollowsItsRuleAndTheLevelOfDetailAndLeavesNoStrayScene) {
    std::string arrivals;
    const auto heard = [&](Scene& scene) { arrivals += scene.Name() + " "; };
    SceneLevels::OnArrived().Add(heard);
    Stream("[scenes/Far, scenes/Near]");
    Step(3);
    EXPECT_FALSE(Scenes::Find("Far"));

    region.isInside = true;
    streamer->ForceUpdate();
    // Loading takes several steps, and until it is done the streamer must not call itself ready.
    EXPECT_FALSE(streamer->IsReady());
    Step(5);
    EXPECT_TRUE(streamer->IsReady());
    EXPECT_EQ(Scenes::Active().Name(), "Far");

    LODSelector::SetLevel(1);
    Step(5);
    EXPECT_EQ(Scenes::Active().Name(), "Near");
    EXPECT_FALSE(Scenes::Find("Far"));
    // Each scene arrived once, and the change of level brought Near in and took Far out.
    EXPECT_EQ(arrivals, "Far Near ");

    // Unloaded in the middle of a load.
    LODSelector::SetLevel(0);
    region.isInside = false;
    // Level 0 has just asked for Far again when the player leaves the region. A load that finished
    // regardless would leave a second scene behind.
    streamer->ForceUpdate();
    Step(10);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(Streaming, ALoadThatFailsDoesNotKeepTheCurtainsClosed) {
    region.isInside = true;

    // An empty list names no scene at all, and Broken names one that cannot be read. Each must log
    // an error and still let the streamer become ready.
    for (const char* levels : {"[]", "[scenes/Broken]"}) {
        SCOPED_TRACE(levels);
        Stream(levels);
        Step(5);
        EXPECT_TRUE(streamer->IsReady());
        EXPECT_FALSE(log.Take(LogLevel::Error).empty());
    }

    // An environment with a mistake in its own file is reported there, and the streamer goes on without it.
    Assets::AddYaml("town/BadShore", R"(!EnvironmentStreamingConfig
streamAction: !LODSceneStreamAction {phoneSceneLodLevels: [scenes/Nowhere]})");
    SpawnYaml("components: [!MonoEnvironmentStreamer {streamingConfigs: [town/BadShore]}]");
    EXPECT_EQ(log.Take(LogLevel::Error, "town/BadShore.yaml:2: unknown asset 'scenes/Nowhere'"), 1);
    Step(5);
    EXPECT_TRUE(streamer->IsReady());
}

TEST_F(Streaming, ALodRootShowsOnlyTheLevelThatWasAskedForLast) {
    Assets::AddYaml("Coarse", "!Template {name: Coarse}");
    Assets::AddYaml("Fine", "!Template {name: Fine}");
    GameObject& root = SpawnYaml("components: [!LODRoot {children: [{levels: [Coarse, Fine]}]}]");

    // Asks for Fine before a single step has passed, so the request for level 0 may still be open.
    // Only one child may result, and it must be the later choice.
    LODSelector::SetLevel(1);
    Step(3);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_THAT(root.Child(0).Name(), testing::StartsWith("Fine"));

    // A negative level picks no entry, and the child goes at once, without a step.
    LODSelector::SetLevel(-1);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Streaming, AFigureABatchAndAModelTurnCoarseFromTheDistanceOfTheirLevel) {
    const auto& figure = SpawnYaml("components: [!MovingBatch {}, !LODFarDistance {levels: [12, 20]}]")
                             .RequireComponent<MovingBatch>();
    const auto& still = SpawnYaml("components: [!StaticBatch {}, !LODFarDistance {levels: [14, 22]}]")
                            .RequireComponent<StaticBatch>();
    const auto& house = SpawnYaml("components: [!MeshRenderer {}, !LODFarDistance {levels: [16, 24]}]")
                            .RequireComponent<MeshRenderer>();
    // Each pair is read by level, so level 0 gives 12, 14 and 16, and level 1 gives 20, 22 and 24.
    // All six numbers differ, which would show one kind taking another's distance.
    EXPECT_EQ(std::tuple(figure.farFrom, still.FarFrom(), house.farFrom), std::tuple(12, 14, 16));
    LODSelector::SetLevel(1);
    EXPECT_EQ(std::tuple(figure.farFrom, still.FarFrom(), house.farFrom), std::tuple(20, 22, 24));

    SpawnYaml("components: [!LODFarDistance {levels: [12]}]");
    EXPECT_EQ(log.Take(LogLevel::Error, "has no MovingBatch, StaticBatch or MeshRenderer beside it"), 1);
}

TEST_F(Streaming, ChildrenFollowTheirRegionAndRenderersTheCamera) {
    GameObject& place = SpawnYaml(R"(
components: [!ActivatableGameObject {activationActor: people/Actors/Player, activationRegion: town/Regions/Pier}]
children: [{name: Gull, active: false}])");
    GameObject& bench =
        SpawnYaml("{position: [0, 0, 20], components: [!MeshRenderer {}, !ActivateableRenderer {}]}");
    const Renderer& renderer = bench.RequireComponent<Renderer>();
    EXPECT_FALSE(renderer.IsEnabled());

    region.isInside = true;
    bench.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    // A fifth of a second is enough to switch both on.
    StepSeconds(0.2);
    EXPECT_TRUE(place.Child(0).IsActiveSelf());
    EXPECT_TRUE(renderer.IsEnabled());

    region.isInside = false;
    bench.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    // Switching off is slower for the children: they are still active 4 seconds after the player
    // left and gone at 5.5. The renderer is off by the first check.
    StepSeconds(4.0);
    EXPECT_TRUE(place.Child(0).IsActiveSelf());
    EXPECT_FALSE(renderer.IsEnabled());

    StepSeconds(1.5);
    EXPECT_FALSE(place.Child(0).IsActiveSelf());
}

TEST_F(Streaming, ALevelThatNamesAMissingModelSaysWhereAndTheRestPlays) {
    Assets::AddYaml("Fine", "!Template {name: Fine}");
    Assets::AddYaml(
        "town/BadLevels",
        "!Template\ncomponents:\n  - !LODRoot {children: [{levels: [Fine, town/models/Nowhere]}]}");
    GameObject& place = SpawnYaml("{template: town/BadLevels}");
    EXPECT_EQ(log.Take(LogLevel::Error, "town/BadLevels.yaml:3: unknown asset 'town/models/Nowhere'"), 1);

    Step(3);
    ASSERT_EQ(place.ChildCount(), 1);
    EXPECT_THAT(place.Child(0).Name(), testing::StartsWith("Fine"));
    // The missing model keeps its place in the list as an empty entry, so level 1 shows nothing
    // instead of falling back to Fine.
    LODSelector::SetLevel(1);
    Step(3);
    EXPECT_EQ(place.ChildCount(), 0) << "the missing level shows nothing";
}

TEST_F(Streaming, AMisspeltRegionSaysWhereAndTheRestPlays) {
    Assets::AddYaml("town/BadViews", R"(!Template
components:
  - !CubeRegion {region: town/Regions/Peir, size: [4, 1, 4]}
children:
  - name: Shore
    components: [!ActivatableGameObject {activationActor: people/Actors/Player, activationRegion: town/Regions/Peir}]
    children: [{name: Gull, active: false}]
  - name: Far
    components:
      - !MonoEnvironmentStreamer
        streamingConfigs:
          - streamAction: !LODSceneStreamAction {phoneSceneLodLevels: [scenes/Far]}
            loadRules: [!ActorInRegionEnvironmentRule {actor: people/Actors/Player, region: town/Regions/Peir}])");
    GameObject& place = SpawnYaml("{template: town/BadViews}");
    // Lines of the template above, counted from its tag: the cube region, Shore's component and
    // the rule of the streamer. Adding a line to the text moves them.
    for (const int line : {3, 6, 13}) {
        EXPECT_EQ(log.Take(LogLevel::Error,
                           fmt::format("town/BadViews.yaml:{}: unknown asset 'town/Regions/Peir'", line)),
                  1);
    }

    // Whoever is anywhere is in no region that is not there.
    region.isInside = true;
    streamer->ForceUpdate();
    StepSeconds(1);
    EXPECT_FALSE(place.FindChild("Shore")->Child(0).IsActiveSelf());
    EXPECT_FALSE(Scenes::Find("Far"));
    EXPECT_TRUE(streamer->IsReady());
}

TEST_F(Streaming, MaterialsComeNearTheViewAndGoOnlyWellOutsideIt) {
    Assets::AddYaml("materials/Shutters", "!Material {shader: shaders/Lit.shader}");
    const Ref<Material> shutters = Assets::Load<Material>("materials/Shutters");
    // The camera stands at the origin, so the positions below are also offsets from the view.
    SpawnYaml("components: [!Camera {}, !MainViewport {}]");
    GameObject& house = SpawnYaml(R"(
position: [0, 0, 10]
components:
  - !MeshRenderer {materials: [materials/Plain, materials/Plain]}
  - !ActivateableRendererMaterials {loadDistance: 20, loadViewport: [1, 1], materials: [materials/Shutters, materials/Shutters]})");
    const Renderer& renderer = house.RequireComponent<Renderer>();

    // Each step keeps the state before it between one and two times the limits.
    const struct {
        // Materials load within the limits and go beyond twice the limits, here 20 and 40.
        // Distance 30 therefore stays loaded after 10 but stays empty after 45. At (25, 0, 10) the
        // distance is only about 27, so it is the place far to the side of the view that unloads
        // it; at (12, 0, 20), about 23 away, nothing is loaded again.
        Vec3 position;
        bool isLoaded;
    } steps[] = {
        {{0, 0, 10}, true}, {{0, 0, 30}, true},   {{0, 0, 45}, false},  {{0, 0, 30}, false},
        {{0, 0, 15}, true}, {{25, 0, 10}, false}, {{12, 0, 20}, false}, {{3, 0, 12}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(fmt::format("at {}, {}", step.position.x, step.position.z));
        house.GetTransform().SetPosition(step.position);
        StepSeconds(1.5);
        // Both slots name the same material, and each has to be filled and emptied.
        for (int slot = 0; slot < 2; ++slot)
            EXPECT_EQ(renderer.SharedMaterial(slot), step.isLoaded ? shutters : nullptr);
    }

    // Never in reach, and so never loaded: letting go still empties its slots.
    GameObject& far = SpawnYaml(R"(
position: [0, 0, 200]
components:
  - !MeshRenderer {materials: [materials/Plain]}
  - !ActivateableRendererMaterials {loadDistance: 20, materials: [materials/Shutters]})");
    StepSeconds(0.5);
    // Out of reach, the renderer still has the plain material it was spawned with; only
    // deactivating the object clears it.
    EXPECT_TRUE(far.RequireComponent<Renderer>().SharedMaterial());
    far.SetActive(false);
    EXPECT_FALSE(far.RequireComponent<Renderer>().SharedMaterial());
}

TEST_F(Streaming, TheTownsCameraWaitsBehindTheLoadingOneForTheCareer) {
    Assets::AddYaml("scenes/Game", R"(!Scene
children:
  - name: Camera
    components: [!Camera {}, !CameraBrain {}, !MainViewport {}, !GameLoadActivatedCamera {loadCamera: Loading}]
    children: [{name: Loading, components: [!Camera {}]}]
  - {template: venue/GameFlow})");
    const auto beginning = Venue::NewGame({0});

    // Names the cameras that are on: both would give "townloading" and neither an empty string, so
    // each comparison also shows that the other camera is off. "none" means that the scene is not
    // there yet.
    const auto cameras = [] {
        const GameObject* town = Scenes::FindObject("Camera");
        const GameObject* loading = Scenes::FindObject("Loading");
        if (!town || !loading)
            return std::string("none");
        return fmt::format("{}{}", town->RequireComponent<Camera>().IsEnabled() ? "town" : "",
                           loading->RequireComponent<Camera>().IsEnabled() ? "loading" : "");
    };
    // The scene turns up some steps after NewGame returns, and the loading camera must be the one
    // in use from the first moment both can be found.
    ASSERT_TRUE(StepUntil([&] { return cameras() != "none"; }));
    EXPECT_EQ(cameras(), "loading");
    EXPECT_TRUE(StepUntil([&] { return Venue::IsSceneReady().Data(); }));
    EXPECT_EQ(cameras(), "town");

    // The career's own result is awaited only here, after the switch of cameras, and the extra
    // seconds give a late switch back time to show.
    ASSERT_EQ(Await(beginning), ServiceResultCode::Success);
    StepSeconds(3.0);
    EXPECT_EQ(cameras(), "town") << "it never goes back";
}

} // namespace
} // namespace Marovane::VenueFlow
