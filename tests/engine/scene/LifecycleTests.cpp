/*
 * Checks the order in which components, scenes, coroutines and fixed steps run over the frames.
 * Probes write each callback into one shared journal and can run an action at a chosen callback,
 * such as destroying their object or loading another scene. A test sets up its objects, steps the
 * engine and compares the journal with the expected order. Taking the journal empties it, so each
 * comparison covers only what has happened since the last one.
 */
#include "engine/base/Time.h"
#include "engine/scene/FrameLoop.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

/// Notes each callback as "<object> <callback>", and then does whatever the test has asked for at that point.
struct Probe : Component {
    // The line is written before the action runs, so a callback is on record even if its action
    // throws or destroys the object.
    void Note(const std::string& callback) {
        journal.push_back(Owner().Name() + ' ' + callback);
        // Looked up first, because operator[] would add an empty function that must not be called.
        if (actions.contains(callback))
            actions[callback](*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::map<std::string, std::function<void(Probe&)>> actions;
};

struct Provider : Probe {
    int Order() const override { return ExecutionOrder::providers; }
};

struct Lifecycle : EngineTest {
    Lifecycle() {
        // The journal is global and outlives the fixture, so lines from an earlier test must go.
        journal.clear();
        Types().Add<Probe>();
        Types().Add<Provider>();
    }

    static Probe& AddProbe(std::string name, std::string callback = {},
                           std::function<void(Probe&)> action = {}) {
        // The action is set in the initializer, which runs before OnCreate; set afterwards, it
        // would miss "create". Without a callback name it is filed under the empty string, which
        // no callback uses.
        return GameObject::Create(std::move(name)).AddComponent<Probe>([&](Probe& probe) {
            probe.actions[callback] = action;
        });
    }
};

TEST_F(Lifecycle, ProvidersComeFirstAndGoLastAndParentsPrecedeChildren) {
    GameObject& house = SpawnYaml(R"(
name: House
components: [!Probe ]
children:
  - {name: Door, components: [!Probe ]}
  - {name: Cellar, active: false, components: [!Probe ]}
  - {name: Clock, components: [!Provider ]})");
    // Clock stands last in the document but comes first as a provider. Cellar is inactive and gets
    // no callback, not even create.
    EXPECT_THAT(TakeJournal(), ElementsAre("Clock create", "Clock enable", "House create", "House enable",
                                           "Door create", "Door enable"));

    const Handle<GameObject> door = house.FindChild("Door");
    // Destroy only marks the object: it still starts and updates in the next step, and goes at the
    // end of it.
    house.Destroy();
    EXPECT_TRUE(door);

    Step();
    EXPECT_FALSE(door);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Clock start", "House start", "Door start", "Clock update", "House update",
                            "Door update", "House disable", "Door disable", "Clock disable", "House destroy",
                            "Door destroy", "Clock destroy"));
}

TEST_F(Lifecycle, AComponentThatDisablesItselfWhenCreatedWaitsToBeEnabled) {
    Probe& probe = AddProbe("Shy", "create", [](Probe& self) { self.SetEnabled(false); });
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Shy create"));

    // Each switch is noted, but start comes only once, in the next step.
    for (const bool enabled : {true, false, true})
        probe.SetEnabled(enabled);
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Shy enable", "Shy disable", "Shy enable", "Shy start", "Shy update"));
}

TEST_F(Lifecycle, AnObjectMayBeDestroyedFromInsideAnyOfItsCallbacks) {
    for (const char* callback : {"create", "enable", "start", "update", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        const Handle<Probe> probe =
            &AddProbe("Brief", callback, [](Probe& self) { self.Owner().DestroyNow(); });
        Step();
        // The "disable" and "destroy" actions need something to set them off. The action then
        // calls DestroyNow again from within the first call, which must not end the probe twice.
        if (probe)
            probe->Owner().DestroyNow();
        Step();

        const auto lines = TakeJournal();
        EXPECT_FALSE(probe);
        EXPECT_EQ(lines.back(), "Brief destroy");
        EXPECT_EQ(std::ranges::count(lines, "Brief destroy"), 1);
        // Compared with each other rather than with a number, as a probe destroyed in "create"
        // need not have been enabled.
        EXPECT_EQ(std::ranges::count(lines, "Brief enable"), std::ranges::count(lines, "Brief disable"));
    }
}

TEST_F(Lifecycle, AnExceptionEndsOneCallbackOnly) {
    AddProbe("Faulty", "update", [](Probe&) { throw std::runtime_error("spilt paint"); });
    AddProbe("Sound");
    Step();

    // Faulty was added first, so Sound's update shows that the frame went on after the exception.
    EXPECT_EQ(TakeJournal().back(), "Sound update");
    EXPECT_EQ(log.Take(LogLevel::Error, "spilt paint (in Probe of 'Faulty')"), 1);
}

TEST_F(Lifecycle, ASingleLoadEndsTheOldSceneFirstAndSparesPersistentObjects) {
    Assets::AddYaml("scenes/Square", "!Scene {children: [{name: New, components: [!Probe ]}]}");
    AddProbe("Old");
    AddProbe("Kept").Owner().MakePersistent();

    // Held keeps the loaded scene waiting, so the old one stays active until Activate is called.
    const auto load = Scenes::LoadAsync("Square", LoadMode::Single, Scenes::Activation::Held);
    Step(3);
    EXPECT_TRUE(load->IsLoaded());
    EXPECT_EQ(Scenes::Active().Name(), "_init");

    TakeJournal();
    load->Activate();
    Step();
    EXPECT_EQ(load->Result(), &Scenes::Active());
    // Old is gone before New is created, while Kept is neither disabled nor destroyed and simply
    // gets its next update.
    EXPECT_THAT(TakeJournal(), ElementsAre("Old disable", "Old destroy", "New create", "New enable",
                                           "New start", "Kept update", "New update"));
}

TEST_F(Lifecycle, AStartCallbackMayReplaceItsOwnScene) {
    AddProbe("Leaver", "start", [](Probe&) { Scenes::Load("Empty"); });
    AddProbe("Other");
    TakeJournal();
    Step();

    EXPECT_EQ(Scenes::Active().Name(), "Empty");
    // Other never starts or updates, because its scene ends during Leaver's start.
    EXPECT_THAT(TakeJournal(), ElementsAre("Leaver start", "Leaver disable", "Other disable",
                                           "Leaver destroy", "Other destroy"));
}

TEST_F(Lifecycle, AdditiveScenesComeAndGoAloneAndAFailedLoadChangesNothing) {
    Assets::AddYaml("scenes/Pier", "!Scene {children: [{name: Boat}]}");
    GameObject::Create("Town");
    const auto good = Scenes::LoadAsync("Pier", LoadMode::Additive);
    const auto bad = Scenes::LoadAsync("Nowhere");
    Step();
    EXPECT_TRUE(bad->IsDone() && bad->HasFailed());
    EXPECT_EQ(log.Take(LogLevel::Error, "unknown asset 'Nowhere'"), 1);
    ASSERT_TRUE(Scenes::FindObject("Boat"));

    // Only the scene that was loaded additively goes; Town belongs to the one that was there
    // before.
    Scenes::UnloadAsync(*good->Result());
    Step();
    EXPECT_FALSE(Scenes::FindObject("Boat"));
    EXPECT_TRUE(Scenes::FindObject("Town"));
}

Routine NoteCleanUp(Probe* probe, bool switchOff) {
    // A shared_ptr calls its deleter even for a null pointer, so the line is written when the
    // coroutine's frame goes, whether the routine ran to its end or was cut off.
    const std::shared_ptr<void> guard(nullptr, [](void*) { journal.emplace_back("clean-up"); });
    co_await NextFrame{};
    // Switching the object off does not stop the routine at once: "step" is still noted, and only
    // the next wait is never resumed.
    probe->Owner().SetActive(!switchOff);
    probe->Note("step");
    co_await NextFrame{};
    probe->Note("last step");
}

TEST_F(Lifecycle, RoutinesOutliveDisablingButNotTheirObjectBeingSwitchedOff) {
    Probe& probe = AddProbe("Host");
    probe.StartCoroutine(NoteCleanUp(&probe, false));
    // This disables only the component; its object stays active, and so the routine goes on.
    probe.SetEnabled(false);
    TakeJournal();
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("Host step", "Host last step", "clean-up"));

    probe.StartCoroutine(NoteCleanUp(&probe, true));
    Step(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("Host step", "clean-up"));
    // The object is switched off by now, so the routine is refused before its body begins: not
    // even "clean-up" is noted.
    EXPECT_FALSE(probe.StartCoroutine(NoteCleanUp(&probe, false)).IsRunning());
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Lifecycle, FixedStepsKeepPaceWithGameTimeAndStopWithIt) {
    int steps = 0;
    FrameLoop::On(FramePhase::FixedStep).Add([&] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::fixedStep);
    });
    StepSeconds(1.0);
    // 50 steps in one second make a fixed step of 0.02 seconds.
    EXPECT_EQ(steps, 50);

    Time::SetScale(0.0f);
    const float pausedAt = Time::Now();
    StepSeconds(1.0);
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(Time::Now(), pausedAt);
    // Both clocks ran alike until the pause; after it only the unscaled one moves on by a second.
    EXPECT_NEAR(Time::UnscaledNow(), pausedAt + 1.0f, 1e-4f);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    GameObject& cart = SpawnYaml("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    Transform& crate = SpawnYaml("{position: [10, 0, -4]}").GetTransform();

    crate.Owner().SetParent(&cart);
    // The crate lies 4 along -z from the cart. Undoing the quarter turn makes that +x, and the
    // scale of 2 halves it to 2.
    EXPECT_LT(glm::distance(crate.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(crate.LossyScale(), Vec3(1.0f)), 1e-5f);

    const auto version = crate.Version();
    cart.GetTransform().SetPosition({0, 5, 0});
    // The version changes although only the parent was moved, so it can tell that a world
    // placement kept from before is out of date.
    EXPECT_NE(crate.Version(), version);
    EXPECT_LT(glm::distance(crate.Position(), Vec3(0, 5, -4)), 1e-5f);
    // The crate is a child of the cart, so this would close a loop.
    EXPECT_THROW(cart.SetParent(&crate.Owner()), std::logic_error);

    // The local (2, 0, 0) is kept and, without a parent, becomes the world position.
    crate.Owner().SetParent(nullptr, Keep::Local);
    EXPECT_LT(glm::distance(crate.Position(), Vec3(2, 0, 0)), 1e-5f);
}

} // namespace
} // namespace Engine
