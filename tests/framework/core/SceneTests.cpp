/*
 * Exercises singletons, duplication and tree walks on real GameObjects. The two empty structs
 * differ only in their base: a MonoSingleton is made at start-up and lives in the persistent
 * scene, while a SceneSingleton exists once something adds it.
 */
#include "framework/core/scene/InstantiationUtil.h"
#include "framework/core/scene/SceneSingleton.h"
#include "framework/core/scene/TransformUtil.h"
#include "framework/core/startup/MonoSingleton.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

struct TownClock : MonoSingleton<TownClock> {};
struct Mayor : SceneSingleton<Mayor> {};

using FrameworkScene = EngineTest;

} // namespace

TEST_F(FrameworkScene, StartUpCreatesTheSingletonsOfTheListedLibraries) {
    Types().BeginLibrary("town");
    Types().Add<Mayor>("Mayor");
    Types().Add<TownClock>("TownClock");

    const std::string libraries[] = {"town", "nowhere"};
    // The unknown library throws, yet the clock must exist afterwards, so "town", listed first, is
    // dealt with before the failure.
    EXPECT_THROW(MonoSingletonFactory::InitializeSingletons(libraries), std::invalid_argument);

    ASSERT_NE(TownClock::Instance(), nullptr);
    EXPECT_EQ(TownClock::Instance()->Owner().GetScene(), &Scenes::Persistent());
    EXPECT_EQ(Mayor::Current(), nullptr);
}

TEST_F(FrameworkScene, TheNewestCopyOfASceneSingletonIsCurrentUntilItIsDestroyed) {
    GameObject& hall = GameObject::Create("Hall");
    Mayor& first = GameObject::Create("Mayor", &hall).AddComponent<Mayor>();

    Mayor& second = InstantiationUtil::Duplicate(first);
    EXPECT_EQ(Mayor::Current(), &second);
    // The copy lands under the same parent as its source.
    EXPECT_EQ(second.Owner().Parent(), &hall);

    second.DestroyNow();
    // The first Mayor still exists but does not become current again.
    EXPECT_EQ(Mayor::Current(), nullptr);
}

TEST_F(FrameworkScene, AWalkGoesDepthFirstAndEndsAtADestroyedNode) {
    GameObject& root = GameObject::Create("root");
    Transform& original = GameObject::Create("original").GetTransform();
    // Makes three copies named 0, 1 and 2, each with a leaf; the original ends up switched off
    // while its copies are on.
    InstantiationUtil::PopulateWithObject(root, original, 3, [](int index, Transform& copy) {
        copy.Owner().SetName(std::to_string(index));
        GameObject::Create("leaf", &copy.Owner());
    });
    EXPECT_FALSE(original.Owner().IsActiveSelf());
    EXPECT_TRUE(root.Child(0).IsActiveSelf());

    std::vector<std::string> visited;
    for (const Transform& node : TransformUtil::AsEnumerable(root.GetTransform())) {
        visited.push_back(node.Owner().Name());
        // Destroys node 2 while the walk stands on 1: the leaf of 1 is still visited, then the
        // walk ends without reaching 2.
        if (visited.back() == "1")
            root.Child(2).DestroyNow();
    }
    EXPECT_THAT(visited, testing::ElementsAre("root", "0", "leaf", "1", "leaf"));
}

} // namespace Tolvex
