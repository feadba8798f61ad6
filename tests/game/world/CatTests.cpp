#include "WorldStage.h"
#include "engine/graphics/Renderer.h"
#include "game/activation/Activator.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/world/cat/CatActivationCondition.h"
#include "game/world/cat/CatTeaseHoverName.h"
#include "game/world/cat/CatTeaseSequence.h"

namespace Marovane::World {
namespace {

QuestState StateOf(const char* name) {
    return Assets::Load<QuestStateConfig>(std::string("quests/States/") + name)->State();
}

class Cat : public WorldStage {
protected:
    Cat() {
        SpawnYaml(R"(
components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder:
      [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Ready, quests/States/Done]
  - !MonoActorRegionTracker {}
)");
        player = &Place("Player", {-6, 0, -6});
        BeginCareer();
    }

    static void SetQuest(const char* quest, const char* state) {
        Inject::Get<IQuestTracker>()->SetQuestState(Assets::Load<QuestIdDefinition>(quest)->Id(),
                                                    StateOf(state));
    }
    static QuestState CatState() {
        return Inject::Get<IQuestTracker>()->GetQuestState(
            Assets::Load<QuestIdDefinition>("quests/Cat/Quest")->Id());
    }

    Actors::ActorEntity* player = nullptr;
};

TEST_F(Cat, TheConditionShowsTheCatBetweenItsMilestones) {
    auto& condition = SpawnYaml(R"(
components:
  - !CatActivationCondition
    hiddenUntilStarted: {quest: quests/Pennants/Quest, state: quests/States/Offered, lossy: true}
    thenShowUntilShood: {quest: quests/FirstSale/Quest, state: quests/States/Done}
    thenHideUntilRedemption: {quest: quests/Supplies/Quest, state: quests/States/Done}
    thenShowUntilRejected: {quest: quests/Review/Quest, state: quests/States/Done}
)")
                          .RequireComponent<CatActivationCondition>();
    const struct {
        const char* name;
        const char *pennants, *sale, *supplies, *review;
        bool active;
    } cases[] = {
        {"nothing yet", "Unstarted", "Unstarted", "Unstarted", "Unstarted", false},
        {"started", "Offered", "Unstarted", "Unstarted", "Unstarted", true},
        {"a lossy milestone counts later states", "Done", "Unstarted", "Unstarted", "Unstarted", true},
        {"an exact one does not", "Done", "Active", "Unstarted", "Unstarted", true},
        {"shooed", "Done", "Done", "Unstarted", "Unstarted", false},
        {"redeemed", "Done", "Done", "Done", "Unstarted", true},
        {"rejected outweighs all", "Done", "Done", "Done", "Done", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuest("quests/Pennants/Quest", c.pennants);
        SetQuest("quests/FirstSale/Quest", c.sale);
        SetQuest("quests/Supplies/Quest", c.supplies);
        SetQuest("quests/Review/Quest", c.review);
        EXPECT_EQ(condition.IsEligibleForActivation(), c.active);
        EXPECT_EQ(condition.IsEligibleForDeactivation(), !c.active);
    }
}

TEST_F(Cat, ItWaitsFleesFromThePlayerAloneAndStopsListeningOnceDestroyed) {
    SetQuest("quests/Pennants/Quest", "Offered");
    GameObject& scene = SpawnYaml(R"(
position: [4, 0, 4]
components:
  - !CubeRegion {region: town/Regions/CatWall, size: [3, 1, 3]}
  - !CatTeaseSequence
    unavailableWhen: {quest: quests/Pennants/Quest, state: quests/States/Done}
    unstartedWhen: {quest: quests/Pennants/Quest, state: quests/States/Offered}
    sequenceQuest: quests/Cat/Quest
    defaultState: quests/States/Unstarted
    availableState: quests/States/Offered
    runningAwayState: quests/States/Active
    finishedState: quests/States/Done
    disabledState: quests/States/Ready
    catObject: Cat
    motorConfig: people/Motors/Cat
    runAwayRegion: town/Regions/CatWall
    triggeringActor: people/Actors/Player
    runToPoint: RunTo:Transform
children:
  - {name: RunTo, position: [4, 0, 0]}
  - {name: Cat, active: false, components: [!SphereCollider {radius: 0.3}]}
)");
    auto& cat = scene.RequireComponent<CatTeaseSequence>();
    Activation::Activator::ManualUpdate();
    Step(2);
    ASSERT_TRUE(cat.IsActive());
    EXPECT_EQ(CatState(), StateOf("Offered")) << "its start condition held as it came up";
    EXPECT_TRUE(scene.FindChild("Cat")->IsActiveSelf());
    EXPECT_TRUE(cat.IsPromptEnabled());

    auto& pia = Place("townspeople/Pia", {-6, 0, 6});
    Step(30);
    Put(pia, {4, 0, 4});
    EXPECT_EQ(CatState(), StateOf("Offered")) << "only the player frightens it";

    Put(*player, {4.5, 0, 4});
    EXPECT_EQ(CatState(), StateOf("Active"));
    StepSeconds(5);
    EXPECT_EQ(CatState(), StateOf("Done")) << "it reached its point";
    EXPECT_FALSE(scene.FindChild("Cat")->IsActiveSelf());
    EXPECT_FALSE(cat.IsPromptEnabled());

    scene.DestroyNow();
    EXPECT_FALSE(cat.IsActive()) << "it left the activation service and the quest broadcaster";
    Step(1);
    SetQuest("quests/Cat/Quest", "Offered"); // Would reach a cat that is gone.
    Step(2);
}

TEST_F(Cat, ABeepGlowsAndEndsOnTheBaseColourThatItFound) {
    GameObject& cat = SpawnYaml(R"(
components:
  - !CatTeaseHoverName {}
model: !Model
  material: materials/Detailed
  shapes: [{sphere: 0.3, color: E39A52}]
)");
    auto& hoverName = cat.RequireComponent<CatTeaseHoverName>();
    Renderer& renderer = *cat.GetComponentInChildren<Renderer>(Inactive::Include);
    const std::shared_ptr<Material> material = renderer.OwnMaterials().front();
    material->SetColor("_Color", Color{0, 0, 0, 0}); // As a material that lacks it reads.
    const Color before = material->GetColor("_BaseColor");

    hoverName.Beep();
    StepSeconds(1);
    EXPECT_GT(material->GetColor("_BaseColor").r, before.r) << "it glows";
    StepSeconds(1.5);
    const Color after = material->GetColor("_BaseColor");
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.a, before.a) << "it stayed transparent black";

    EXPECT_NEAR(hoverName.ParticlePosition().y, 0.665f, 1e-5f) << "half the offset, with no collider";
}

} // namespace
} // namespace Marovane::World
