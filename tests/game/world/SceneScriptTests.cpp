/*
 * Spawns small objects from YAML on the WorldStage fixture, lets their scripts act and checks what
 * they leave behind. The LOD scripts are driven by direct calls to Execute with a platform and a
 * level, whereas the others act as frames pass, so their tests step the stage before they look.
 * ReplaceMaterial gets both, since it chooses as it starts and must keep to that choice when it is
 * called again. Where physics decides the exact frame, the checks allow a tolerance or a range,
 * and log.Take counts the lines that a script has written.
 */
#include "WorldStage.h"
#include "engine/base/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/world/lod/LODScript.h"
#include "game/world/props/CollectiveCurtain.h"
#include "game/world/props/RigidbodySpawner.h"
#include "game/world/props/SetQuestStateOnButtonPress.h"
#include "game/world/scripts/ColorRangeGenerator.h"

namespace Marovane::World {
namespace {

using SceneScripts = WorldStage;

// An entry matches when the platform is the same and the level is at least the entry's own. Phone
// from 1 therefore takes 1 and 2 but not 0, and Switch, which has no entry, fails even at level 5.
TEST_F(SceneScripts, RulesMatchAPlatformFromItsLevelOnAndDiscardingFollowsThem) {
    LODRules rules;
    rules.filter = {{LODPlatform::Phone, 1}, {LODPlatform::Standalone, 0}};
    const struct {
        LODPlatform platform;
        int level;
        bool matches;
    } cases[] = {{LODPlatform::Phone, 1, true},
                 {LODPlatform::Phone, 2, true},
                 {LODPlatform::Standalone, 0, true},
                 {LODPlatform::Phone, 0, false},
                 {LODPlatform::Switch, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(rules.MatchesRule(c.platform, c.level), c.matches) << int(c.platform) << " at " << c.level;
    EXPECT_FALSE(LODRules{}.MatchesRule(LODPlatform::None, 0)) << "an empty filter matched";

    // Phone at 2 meets "Phone from 1" both times, so invert alone decides the outcome: false
    // discards the object and true keeps it. Execute returns whether the object stays.
    for (const bool invert : {false, true}) {
        auto& discard =
            SpawnYaml(
                fmt::format("components: [!LODScript_DiscardGameObject {{discardIf: {{filter: [{{platformIs: "
                            "Phone, levelAtLeast: 1}}]}}, invert: {}}}]",
                            invert))
                .RequireComponent<LODScript_DiscardGameObject>();
        // Taken before Execute, because the reference to the component cannot be used once its
        // object is destroyed. The handle can still be asked, and turns false.
        const Handle<GameObject> object(&discard.Owner());
        EXPECT_EQ(discard.Execute(LODPlatform::Phone, 2), invert)
            << "invert keeps it exactly when the rules match";
        Step(1);
        EXPECT_EQ(bool(object), invert);
    }
}

TEST_F(SceneScripts, SetActiveGathersTheChildrenUnderANewOne) {
    auto& lonely =
        SpawnYaml("components: [!LODScript_SetActive {setActive: {_override: true, value: false}}]")
            .RequireComponent<LODScript_SetActive>();
    EXPECT_TRUE(lonely.Execute(LODPlatform::Phone, 0));
    GameObject* generated = lonely.Owner().FindChild("Generated Child");
    ASSERT_NE(generated, nullptr) << "with no children there is still one";
    EXPECT_FALSE(generated->IsActiveSelf());

    auto& parent = SpawnYaml(R"(
components: [!LODScript_SetActive {}]
children: [{name: Lamp, position: [1, 2, 3]}, {name: Bench}]
)")
                       .RequireComponent<LODScript_SetActive>();
    // The parent moves after its children are placed, so Lamp's local (1, 2, 3) becomes (6, 2, 3)
    // in the world. Gathering must not change that.
    parent.Owner().GetTransform().SetPosition({5, 0, 0});
    parent.Execute(LODPlatform::Standalone, 0);
    // Both children now hang one level lower, which leaves the generated object as the parent's
    // single direct child.
    ASSERT_EQ(parent.Owner().ChildCount(), 1);
    GameObject& group = *parent.Owner().FindChild("Generated Child");
    EXPECT_EQ(group.ChildCount(), 2);
    EXPECT_TRUE(group.IsActiveSelf()) << "without an override it keeps its own flag";
    EXPECT_EQ(group.FindChild("Lamp")->GetTransform().Position(), Vec3(6, 2, 3)) << "the world pose is kept";
}

TEST_F(SceneScripts, AReplacedMaterialIsChosenByPlaceAndTheLerperByTheScreensShape) {
    Assets::AddYaml("lod", R"(
--- !Material {assetName: Plain, shader: shaders/Lit.shader}
--- !Material {assetName: Red, shader: shaders/Lit.shader}
--- !Material {assetName: Blue, shader: shaders/Lit.shader}
)");
    // Nothing in the YAML tells the eight chairs apart but their order, so a choice made from name
    // or components alone would give them all one material.
    std::string children;
    for (int i = 0; i < 8; ++i)
        children += "  - {name: Chair, components: [!MeshRenderer {materials: [lod/Plain]}, !ReplaceMaterial "
                    "{replaceMaterial: lod/Plain, materials: [lod/Red, lod/Blue]}]}\n";
    GameObject& row = SpawnYaml("children:\n" + children);
    Step(1); // They choose as they start.
    std::set<std::string> chosen;
    for (GameObject* chair : row.Children()) {
        const Ref<Material> material = chair->RequireComponent<MeshRenderer>().SharedMaterial();
        chosen.insert(material->Name());
        // Running the script again must come to the same material. A fresh random draw would
        // change some chairs here.
        chair->RequireComponent<ReplaceMaterial>().Execute(LODPlatform::Phone, 0);
        EXPECT_EQ(chair->RequireComponent<MeshRenderer>().SharedMaterial(), material)
            << "a chair changed its mind";
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Red", "Blue"})) << "identical chairs in a row should differ";

    // The expected values lie on a straight line over height / width, from 0 at 9:19.5 (0.4615) to
    // 1 at 3:4 (0.75). For 9:16 that is (0.5625 - 0.4615) / 0.2885 = 0.35. A square screen lies
    // beyond the end and is held at 1.
    const struct {
        float height, width, t;
    } screens[] = {{9, 16, 0.35f}, {1, 2, 0.1333f}, {3, 4, 1}, {9, 19.5f, 0}, {1, 1, 1}};
    for (const auto& s : screens)
        EXPECT_NEAR(AspectRatioTransformLerper::LerpFor(s.height, s.width), s.t, 2e-3f)
            << s.height << ":" << s.width;
}

TEST_F(SceneScripts, AGeneratedMaterialMatchesTheHighestLevelNotAboveTheTarget) {
    const auto record = [](LODPlatform platform, int level) {
        GeneratedMaterialReplacement replacement;
        replacement.platform = platform;
        replacement.level = level;
        return replacement;
    };
    // The order is mixed on purpose of the check: selected goes from -1 to 0, then to 2, and the 1
    // that follows must not lower it. Level 4 is above the target of 3, and the 3 belongs to
    // another platform. Starting at -1 leaves room for level 0 to be chosen.
    const GeneratedMaterialReplacement records[] = {
        record(LODPlatform::Phone, 0), record(LODPlatform::Phone, 2), record(LODPlatform::Phone, 1),
        record(LODPlatform::Phone, 4), record(LODPlatform::Standalone, 3)};
    int selected = -1;
    for (const auto& candidate : records)
        candidate.IsMatch(LODPlatform::Phone, 3, selected);
    EXPECT_EQ(selected, 2);
}

TEST_F(SceneScripts, StartingScriptsSetColoursShadowsAndSpawns) {
    GameObject& petals =
        SpawnYaml("components: [!ParticleSystem {colors: [FF0000]}, "
                  "!ColorRangeGenerator {startColor: 000000, endColor: FFFFFF, numberOfColors: 4}]");
    auto& range = petals.RequireComponent<ColorRangeGenerator>();
    GameObject& shaded = SpawnYaml(R"(
components: [!RemoveShadowsFromMesh {}, !MeshRenderer {}]
children: [{name: Leaf, active: false, components: [!MeshRenderer {}]}]
)");
    GameObject& anchorScript = SpawnYaml("components: [!SetLightProbesAnchorFromMainMenu {}]");
    Step(1); // They act as they start.

    ASSERT_EQ(range.colors.size(), 4u);
    // The step is 1 / 4 rather than 1 / 3, so four colours from black to white have red at 0,
    // 0.25, 0.5 and 0.75, and white itself is not among them.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(range.colors[i].r, 0.25f * i, 1e-6f) << "the last is one step short of the end";
        EXPECT_EQ(range.colors[i].a, 1.0f);
    }
    EXPECT_EQ(log.Take(LogLevel::Info, "Current i: 3. Current float: 0.75"), 1);
    EXPECT_EQ(petals.RequireComponent<ParticleSystem>().colors, range.colors)
        << "what the particles pick from";

    // Leaf is inactive, so it is found only because inactive objects are included. Its shadows
    // must be off as well.
    for (const auto* renderer : shaded.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        EXPECT_FALSE(renderer->castsShadows || renderer->receivesShadows);

    EXPECT_EQ(anchorScript.GetScene(), &Scenes::Persistent())
        << "without curtains it still outlives the scene";

    Assets::AddYaml("pebble", "!Template {name: Pebble}");
    // A copy of the shared generator's state. Comparing it after the spawning shows whether
    // anything was drawn from it meanwhile.
    const Random story = Random::Shared();
    GameObject& none =
        SpawnYaml("components: [!RigidbodySpawner {spawnedObject: pebble, maxSpawnedObjects: 0}]");
    GameObject& three =
        SpawnYaml("components: [!RigidbodySpawner {spawnedObject: pebble, maxSpawnedObjects: 3}]");
    StepSeconds(0.5);
    EXPECT_EQ(none.ChildCount(), 0);
    EXPECT_EQ(three.ChildCount(), 3);
    EXPECT_NE(three.Child(0).GetTransform().Rotation(), three.Child(1).GetTransform().Rotation());
    EXPECT_EQ(Random::Shared(), story) << "a spawner turned its pebbles with the story's own draws";
    // The spawner with a maximum of 0 starts its coroutine too, hence two lines although only one
    // of them made pebbles.
    EXPECT_EQ(log.Take(LogLevel::Info, "object spawning coroutine started"), 2);
}

TEST_F(SceneScripts, TheBakerysApplesTumbleIntoTheirCrateAndComeToRestThere) {
    GameObject& crate =
        SpawnYaml("{template: town/Apples/Crate, position: [3, 0.75, 2], rotation: [0, -6, 0], scale: 1.5}");
    GameObject& sack = *crate.FindChild("Sack");
    StepSeconds(1.0);
    // At one apple every tenth of a second about ten are out by now. The bounds leave room for a
    // few frames, yet still fail if all 14 came at once.
    const int spawnedSoFar = sack.ChildCount();
    EXPECT_GT(spawnedSoFar, 5) << "one a tenth of a second";
    EXPECT_LT(spawnedSoFar, 14);

    ASSERT_TRUE(StepUntil([&] {
        const auto apples = sack.GetComponentsInChildren<Rigidbody>();
        // The count comes first, since the apples spawned so far could all be asleep while others
        // are still to come, and all_of is true for an empty list.
        return apples.size() == 14 && std::ranges::all_of(apples, &Rigidbody::IsSleeping);
    })) << "the apples never came to rest";
    for (const auto* apple : sack.GetComponentsInChildren<Rigidbody>()) {
        // Measured in the crate's own space, so the limits hold wherever the crate stands and
        // however it is turned.
        const Vec3 inCrate = crate.GetTransform().InverseTransformPoint(apple->GetTransform().Position());
        SCOPED_TRACE(fmt::format("an apple at {}, {}, {} in the crate", inCrate.x, inCrate.y, inCrate.z));
        EXPECT_LT(std::abs(inCrate.x), 0.23f) << "it fell out";
        EXPECT_LT(std::abs(inCrate.z), 0.16f) << "it fell out";
        EXPECT_GT(inCrate.y, 0.05f) << "an apple sank through the floor";
        EXPECT_LT(inCrate.y, 0.3f) << "an apple rests on nothing";
    }
}

TEST_F(SceneScripts, TheCurtainRisesWhileThePlayerIsInsideAndComesDownWhenTheyLeave) {
    // The trigger spans x from 8 to 12 and z from -2 to 2. The curtain travels between 0 and 8 in
    // two seconds, so it covers 4 a second.
    GameObject& house = SpawnYaml(R"(
position: [10, 0, 0]
children:
  - {name: Inside, components: [!BoxCollider {isTrigger: true, size: [4, 2, 4]}, !VirtualCameraLocationModifier {}]}
  - {name: Front, components: [!CollectiveCurtain {timeToMove: 2}]}
)");
    GameObject& player =
        SpawnYaml("{tag: Player, position: [0, 0, 0], components: [!SphereCollider {radius: 0.3}]}");
    GameObject& cat = SpawnYaml("{position: [0, 0, 0], components: [!SphereCollider {radius: 0.3}]}");
    const Transform& front = house.FindChild("Front")->GetTransform();
    const auto height = [&] { return front.LocalPosition().y; };
    constexpr float stepTolerance = 0.2f; // The trigger hears at fixed steps, a few frames apart.

    StepSeconds(1);
    EXPECT_NEAR(height(), 4.0f, stepTolerance) << "with the player outside it comes down once as it starts";
    StepSeconds(1.5);
    EXPECT_EQ(height(), 0.0f);

    // The cat has the player's collider but not the tag. It stays inside to the end, so the later
    // descent also shows that it does not hold the curtain up.
    cat.GetTransform().SetPosition({10, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(height(), 0.0f) << "only the player moves it";

    player.GetTransform().SetPosition({10, 0, 1});
    StepSeconds(1);
    EXPECT_NEAR(height(), 4.0f, stepTolerance);
    // With the second before, this makes 2.5 s, half a second more than the move takes, so the end
    // height can be compared exactly.
    StepSeconds(1.5);
    EXPECT_EQ(height(), 8.0f) << "it stays up for as long as the player is inside";

    player.GetTransform().SetPosition({0, 0, 0});
    // Half a second at 4 a second brings it from 8 to 6.
    StepSeconds(0.5);
    EXPECT_NEAR(height(), 6.0f, stepTolerance);
    EXPECT_EQ(log.Take(LogLevel::Info, "han gick ut"), 1);
    StepSeconds(2);
    EXPECT_EQ(height(), 0.0f);
}

TEST_F(SceneScripts, AButtonSetsItsQuestStateOnlyWhenItDiffers) {
    SpawnYaml("{components: [!MonoQuestTracker {}]}");
    const QuestId pennants = Assets::Load<QuestIdDefinition>("quests/Pennants/Quest")->Id();
    const QuestState active = Assets::Load<QuestStateConfig>("quests/States/Active")->State();
    int changes = 0;
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add([&](QuestId, QuestState) { ++changes; });

    auto& button = SpawnYaml(R"(
components:
  - !UIStateBroadcaster {}
  - !SetQuestStateOnButtonPress {entry: quests/Pennants/Quest, state: quests/States/Active}
)");
    Step(2);
    EXPECT_EQ(changes, 0) << "nothing was pressed";
    // The test leaves this set for all three steps, so the count of 1 below also covers the frames
    // after the quest has reached its state.
    button.RequireComponent<UI::UIStateBroadcaster>().pressed = true;
    Step(3);
    EXPECT_EQ(Inject::Get<IQuestTracker>()->GetQuestState(pennants), active);
    EXPECT_EQ(changes, 1) << "a quest already in the state heard of a change";
}

} // namespace
} // namespace Marovane::World
