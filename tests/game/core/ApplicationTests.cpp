/*
 * Drives the frame loop by hand and checks core services: hosted coroutines, the quit event, hooks
 * bound in data, the startup scene change and the deep walk over a hierarchy. The tests advance
 * frames with Step, which lets them state when an effect must be visible.
 */
#include "engine/os/Application.h"
#include "engine/scene/FrameLoop.h"
#include "game/core/RegisterTypes.h"
#include "game/core/application/ApplicationEventsBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/core/collections/TransformIterator.h"
#include "game/core/messaging/Waitable.h"
#include "game/core/timing/ResultYieldInstruction.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

class PersistentProviders : public EngineTest {
protected:
    PersistentProviders() {
        // With the aliases declared, the quit test can subscribe through the interface before a
        // broadcaster component exists and still be called once one does. They have to be in place
        // before the first Get.
        InjectFactory::DeclareAlias<ApplicationEventsBroadcasterAlias>();
        InjectFactory::DeclareAlias<CoroutineHostAlias>();
    }
};

// The waits are taken by value, so the suspended coroutine shares their ownership. The int is a
// bare pointer and must outlive the routine; it goes from 0 to the result, then to -1.
Routine AwaitBoth(ResultWaitPtr<int> answer, WaitablePtr<> menu, int* progress) {
    co_await answer;
    *progress = answer->Result();
    co_await menu;
    *progress = -1;
}

TEST_F(PersistentProviders, AHostedRoutineWaitsForResultsAndOutcomesUntilItIsStopped) {
    GameObject::Create("Host").AddComponent<InjectableCoroutineHost>();
    const auto host = Inject::Get<ICoroutineHost>();
    const auto answer = std::make_shared<ConstYieldInstruction<int>>(7);
    const auto menu = std::make_shared<Waitable<>>();
    int kept = 0;
    int stopped = 0;

    host->StartCoroutine(AwaitBoth(answer, menu, &kept));
    const RoutineHandle other = host->StartCoroutine(AwaitBoth(answer, menu, &stopped));
    EXPECT_EQ(kept, 0) << "a finished wait still gives up the frame";
    Step(3);
    EXPECT_EQ(kept, 7);

    // Stopping comes before Finish, so only the first routine gets past the menu. The second keeps
    // 7, which shows it was not resumed.
    host->StopCoroutine(other);
    menu->Finish();
    Step();
    EXPECT_EQ(kept, -1);
    EXPECT_EQ(stopped, 7);
}

TEST_F(PersistentProviders, TheQuitReachesSubscribersOfTheProxyOnce) {
    int heard = 0;
    Inject::Get<IApplicationEventsBroadcaster>()->onApplicationQuit.Add([&] { ++heard; });
    GameObject::Create("Host").AddComponent<ApplicationEventsBroadcaster>();

    Application::OnQuitting().Raise();
    Application::OnQuitting().Raise();
    EXPECT_EQ(heard, 1);
}

using DataDriven = EngineTest;

TEST_F(DataDriven, AnUpdateHookCallsWhatDataBindsToIt) {
    RegisterCoreTypes(Types());
    const GameObject& flash = SpawnYaml(R"(
name: Flash
components:
  - !UpdateHookBehaviour {onUpdate: [{call: SetActive, with: [false]}]}
)");

    Step();
    EXPECT_FALSE(flash.IsActiveSelf());
}

TEST_F(DataDriven, AStartupSequencerReplacesItsOwnSceneOnceTheFirstFrameIsOver) {
    RegisterCoreTypes(Types());
    int loads = 0;
    Scenes::OnLoaded().Add([&](Scene&, LoadMode) { ++loads; });
    // A handle turns false when its object is destroyed, whereas a reference would dangle once the
    // scene is replaced.
    const Handle<GameObject> boot =
        &SpawnYaml("{name: Boot, components: [!StartupSequencer {nextScene: Empty}]}");

    // What the first frame makes, as the curtains, is made in the boot scene.
    std::string sceneOfTheFirstFrame;
    FrameLoop::On(FramePhase::Rendering).Add([&] {
        // Later frames render too, so only the first name is kept.
        if (sceneOfTheFirstFrame.empty())
            sceneOfTheFirstFrame = Scenes::Active().Name();
    });
    Step();
    EXPECT_TRUE(boot);
    EXPECT_EQ(sceneOfTheFirstFrame, "_init");

    Step(3);
    EXPECT_FALSE(boot);
    EXPECT_EQ(Scenes::Active().Name(), "Empty");
    EXPECT_EQ(loads, 1);
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, IterateDeepVisitsParentsFirstAndSeesNewChildren) {
    GameObject& root = GameObject::Create("Root");
    GameObject::Create("A", &root);
    GameObject::Create("B", &root).SetActive(false);

    std::vector<std::string> seen;
    const auto visit = [&](Transform& node) {
        seen.push_back(node.Owner().Name());
        if (seen.back() == "A")
            GameObject::Create("A1", &node.Owner());
    };
    TransformIterator::IterateDeep(root.GetTransform(), visit, true);
    // A1 is created during the visit to A yet appears right after it and before B, so children are
    // read only after their parent's visit. B is inactive and is included with the last argument
    // true.
    EXPECT_THAT(seen, ElementsAre("Root", "A", "A1", "B"));
}

} // namespace
} // namespace Marovane
