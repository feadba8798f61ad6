/*
 * Tests actors in a small yard, from their first appearance through saving and loading to their
 * removal. Many tests place actors, begin a career with or without a save, and step time before
 * they look at position, visibility or thinking. Homes and brain configs are set before
 * BeginCareer, so that they are in place when the actors start. Saves are taken in one yard and
 * loaded in a freshly built one. The last tests turn to an actor's parts: command groups, module
 * overrides and nodes.
 */
#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/activation/SceneReadiness.h"
#include "game/actors/TransformNode.h"
#include "game/actors/motion/SimpleMotors.h"
#include "game/contracts/actors/IActorDatabase.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/saving/Marshaller.h"
#include "support/ActorStage.h"

namespace Marovane::Actors {

namespace {

class Actor : public ActorStage {
protected:
    // Starts over within a test. The old yard is destroyed at once, so that two never stand side
    // by side, and the loaded state is cleared so that the new yard does not start from the last
    // save.
    static void RebuildYard() {
        Scenes::FindObject("Yard")->DestroyNow();
        Saving::Marshaller::ClearLoadedState();
        BuildYard();
    }
};

TEST_F(Actor, AppearsAtHomeOnceTheCareerIsLoadedAndTheSceneIsReady) {
    bool isSceneReady = false;
    Activation::SceneReadiness::SetSource([&] { return isSceneReady; });
    ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    // Differs from the spot where the actor is placed, so the distance check below proves that it
    // was moved home.
    world->homes[baker.Id()] = {5, 0, 5};

    BeginCareer();
    StepSeconds(0.5);
    EXPECT_FALSE(baker.Owner().IsActiveSelf());

    isSceneReady = true;
    StepSeconds(0.3);
    EXPECT_TRUE(baker.Owner().IsActiveSelf());
    EXPECT_LT(glm::distance(baker.Position(), Vec3(5, 0, 5)), 0.15f);
    EXPECT_TRUE(world->tracked.contains(baker.Id()));
    EXPECT_EQ(baker.Persona().DisplayName().Value(), "Pia");

    baker.Owner().DestroyNow();
    EXPECT_TRUE(world->tracked.empty());
}

TEST_F(Actor, ComesAndGoesWithItsQuest) {
    struct Quests final : InjectObject, DefaultQuestTracker {
        Quests() : InjectObject(true) { DefineAs<IQuestTracker>(this); }
        QuestState GetQuestState(QuestId) const override { return state; }
        QuestState state{1};
    } quests;
    Types().Add<QuestIdDefinition>("BareQuest");
    const GameObject& guest = SpawnYaml(R"(
template: people/townspeople/Pia
components: [!QuestActivationCondition {quest: !BareQuest {id: 4}, states: [~, {id: 2}]}])");
    BeginCareer();

    // The condition lists a null state and state 2, so only 2 brings the guest in, and 3 takes it
    // away again.
    for (const auto [state, isPresent] : {std::pair(1u, false), {2u, true}, {3u, false}}) {
        quests.state = QuestState(state);
        StepSeconds(1.5);
        EXPECT_EQ(guest.IsActiveSelf(), isPresent) << state;
    }
}

TEST_F(Actor, ThePlayerIsRestoredOnTheMeshAndOthersAtHome) {
    const Vec3 start(0, 0, -4);
    // A player saved off the mesh at 10.5 returns to its edge at 9.6; one saved at 80 or at NaN
    // falls back to start. The 0.8 is farther from start than the tolerance of 0.25, so a player
    // merely left at start would fail that case.
    const struct {
        const char* name;
        Vec3 saved;
        Vec3 restored;
    } cases[] = {
        {"the same spot", {-7, 0, 6}, {-7, 0, 6}},           {"near the start", {0.8f, 0, -4}, {0.8f, 0, -4}},
        {"just over the edge", {10.5f, 0, 6}, {9.6f, 0, 6}}, {"far from any ground", {80, 0, 6}, start},
        {"not a number", Vec3(std::nanf("")), start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RebuildYard();
        for (const char* person : {"Player", "townspeople/Pia"}) {
            // A ghost's motor can stand where a walker's cannot.
            ActorEntity& actor = Place(person, start);
            actor.PushModuleOverride()->Override(
                {std::make_shared<GhostActorMotor>(actor.GetTransform(), 1.0f)});
            actor.Motor().Teleport(c.saved, noRotation, true);
        }
        const Saving::SaveBytesPtr save = Saving::Marshaller::Save().Data();

        RebuildYard();
        const ActorEntity& player = Place("Player", start);
        const ActorEntity& baker = Place("townspeople/Pia", {6, 0, -6});
        BeginCareer(*save);

        // Checks from the first frame, so a player who appears at start and is moved only later
        // fails. ASSERT stops at the first bad frame instead of reporting up to thirty.
        for (int frame = 0; frame < 30; ++frame, Step())
            ASSERT_LT(glm::distance(player.Position(), c.restored), 0.25f) << frame;
        // The baker was saved at the same spot as the player, but stays where this yard places it.
        EXPECT_LT(glm::distance(baker.Position(), Vec3(6, 0, -6)), 0.15f);
    }
}

// A townsperson's figure is drawn only while the camera can see it. The person is there all the same, at home from
// the start and again after a restart, whichever way the camera looks as they appear.
TEST_F(Actor, ATownspersonOutOfViewIsOnlyNotDrawn) {
    // At the yard's north edge: looking north, the lamplighter's home is behind it and out of its reach.
    GameObject& camera = SpawnYaml("{position: [-6, 1.7, 9], components: [!Camera {}, !MainViewport {}]}");
    const Vec3 home(-6, 0, -6);
    const auto isDrawn = [](const ActorEntity& actor) {
        const auto renderers = actor.Owner().FindChild("Model")->GetComponentsInChildren<Renderer>();
        return std::ranges::any_of(renderers, &Renderer::IsEnabled);
    };
    // A yaw of 180 faces south, towards the home, and 0 faces north, away from it.
    const auto look = [&](bool atHome) { camera.GetTransform().SetEulerAngles({0, atHome ? 180 : 0, 0}); };

    Saving::SaveBytesPtr save;
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted ? "after a restart, seen as he appears" : "in a new career, unseen");
        RebuildYard();
        ActorEntity& lamplighter = Place("townspeople/Emeric", {0, 0, -4});
        world->homes[lamplighter.Id()] = home;
        look(isRestarted);
        if (isRestarted)
            BeginCareer(*save);
        else
            BeginCareer();

        // The second round begins with the home in view, so a figure that was drawn at first has
        // to be hidden again.
        look(false);
        StepSeconds(5);
        EXPECT_TRUE(lamplighter.Owner().IsActiveSelf());
        EXPECT_LT(glm::distance(lamplighter.Position(), home), 0.15f);
        EXPECT_FALSE(isDrawn(lamplighter));

        look(true);
        StepSeconds(1);
        EXPECT_TRUE(isDrawn(lamplighter));
        EXPECT_LT(glm::distance(lamplighter.Position(), home), 0.15f);

        // Feeds the second round. In the first, the pointer is still empty and is not
        // dereferenced.
        save = Saving::Marshaller::Save().Data();
    }
}

TEST_F(Actor, TheRegistryKeepsItsOrderAndForgetsTheDestroyed) {
    const auto actors = Inject::Get<IActorDictionary>();
    ActorEntity& critic = Place("townspeople/Zenobia", {-4, 0, -4});
    ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    ActorEntity& player = Place("Player", {4, 0, -4});
    // Copied because the reference to baker dangles after DestroyNow.
    const ActorId bakerId = baker.Id();
    EXPECT_EQ(actors->FindActor(bakerId), &baker);

    baker.Owner().DestroyNow();
    EXPECT_EQ(actors->FindActor(bakerId), nullptr);

    const ActorEntity& bakerAgain = Place("townspeople/Pia", {0, 0, -4});
    auto& nobody = SpawnYaml("{name: Bench, components: [!ActorEntity {}]}").RequireComponent<ActorEntity>();
    // Without a definition the id is 0 and the actor is not tracked: it is missing from the list
    // below, takes its name from its object and has its messages cancelled.
    EXPECT_EQ(log.Take(LogLevel::Warning), std::vector<std::string>{"Actor [0] is not being tracked"});
    EXPECT_EQ(nobody.Persona().DisplayName().Value(), "Bench");
    EXPECT_TRUE(nobody.SendMessage(HaltMessage{})->IsCancelled());
    EXPECT_EQ(&NullActorDatabase::Constant().GetInventory(bakerId), &NullInventory::Constant());

    std::vector<const IActor*> listed;
    for (IActor* actor : actors->GetIterator())
        listed.push_back(actor);
    // The baker placed anew comes last, not in its old slot between the critic and the player.
    EXPECT_EQ(listed, (std::vector<const IActor*>{&critic, &player, &bakerAgain}));
}

class ClockworkBrainConfig final : public ActorBrainConfig {
public:
    struct Brain final : NullActorBrain {
        explicit Brain(std::vector<int>& frames) : frames(frames) {}

        void Tick(float delta) override {
            frames.push_back(Time::FrameCount());
            EXPECT_NEAR(delta, 1.0f, 0.001f);
        }

        std::vector<int>& frames;
    };

    std::unique_ptr<IActorBrain> Create(IActor&, ICoroutineHost&, const ActorModules&, ResolvingComponents,
                                        bool) const override {
        return std::make_unique<Brain>(frames);
    }

    // Mutable because Create is const. Each Brain writes here through a reference, so the config
    // must outlive its brains.
    mutable std::vector<int> frames;
};

TEST_F(Actor, ThinksOnceASecondOnTheFrameOfItsId) {
    const auto brain = std::make_shared<ClockworkBrainConfig>();
    // 4000000001 leaves 41 when divided by 60, hence the ticks at frames 41, 101 and 161. The id
    // is above the range of a signed 32-bit int, in which the remainder would come out negative.
    auto& actor = SpawnYaml("components: [!ActorEntity {definition: {id: 4000000001}}]")
                      .RequireComponent<ActorEntity>();
    actor.brainConfig = brain;

    BeginCareer();
    Step(160);
    EXPECT_EQ(brain->frames, (std::vector{41, 101, 161}));
}

TEST_F(Actor, ClosingAGroupResumesTheCommandsBelowIt) {
    struct Command final : IActorCommand {
        Command(std::string name, std::string& journal) : name(std::move(name)), journal(journal) {}
        void Execute(const Modules&) override { journal += "+" + name; }
        void Pause(const Modules&) override { journal += "-" + name; }
        std::string name;
        std::string& journal;
    };
    std::string journal;
    auto& proxy =
        SpawnYaml("{template: people/Player, children: [{name: Part, components: [!ProxyActorEntity {}]}]}")
            .FindChild("Part")
            ->RequireComponent<IActor>();
    const auto issue = [&](const char* name) {
        proxy.IssueCommand(std::make_shared<Command>(name, journal));
    };

    issue("forgotten");
    proxy.PushCommandGroup();
    issue("a");
    issue("b");
    proxy.PushCommandGroup();
    issue("c");
    for (int i = 0; i < 3; ++i)
        proxy.PopCommandGroup();

    // The first command lies outside any group, so it is neither paused nor resumed. Opening the
    // second group pauses a and b, closing it pauses c and runs them again, and closing the first
    // pauses them once more. The third pop finds no group and does nothing.
    EXPECT_EQ(journal, "+forgotten+a+b-a-b+c-c+a+b-a-b");
}

TEST_F(Actor, OverridesMayBePoppedInEitherOrderOrAfterTheActor) {
    ActorEntity& player = Place("Player", {0, 0, -4});
    const IActorMotor& own = player.Motor();
    const auto hold = [&] {
        auto handle = player.PushModuleOverride();
        handle->Override({});
        // Replaces the empty override set through the same handle, so a single Pop undoes both.
        handle->Override({std::make_shared<ImmobileActorMotor>(player.GetTransform())});
        return handle;
    };

    const auto first = hold();
    const auto second = hold();
    first->Pop();
    // A repeated Pop must not touch the second override, so the player's own motor stays off until
    // that one goes too.
    first->Pop();
    EXPECT_FALSE(own.Enabled());
    second->Pop();
    EXPECT_TRUE(&player.Motor() == &own && own.Enabled());

    const auto late = hold();
    player.DestroyGameObject();
    // Lets the destruction finish, so that the last Pop meets an actor that is gone.
    Step();
    late->Pop();
}

TEST_F(Actor, NodesAreFoundThroughPlainObjectsButNotFromTheTopOfTheScene) {
    GameObject& top = SpawnYaml(R"(
components: [!TransformNode {}]
children:
  - name: Body
    components: [!TransformNode {uniqueId: {id: 1}}]
    children: [{name: Arm, children: [{name: Hand, components: [!TransformNode {uniqueId: {id: 7}}]}]}])");
    INode& body = top.FindChild("Body")->RequireComponent<INode>();
    GameObject& hand = *top.FindDescendant("Hand");

    // The top node does not find even its direct child. A miss gives the shared VoidNode, not
    // null.
    EXPECT_EQ(&top.RequireComponent<INode>().GetNode(NodeId(1)), &VoidNode::Constant());
    hand.SetActive(false);
    EXPECT_EQ(&body.GetNode(NodeId(7)), &VoidNode::Constant());
    hand.SetActive(true);
    // Found through Arm, which is no node itself. The miss while the hand was inactive has not
    // been remembered.
    EXPECT_EQ(&body.GetNode(NodeId(7)), hand.GetComponent<INode>());
}

} // namespace

} // namespace Marovane::Actors
