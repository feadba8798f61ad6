#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/core/injection/Inject.h"
#include "support/AudioTest.h"
#include "support/GameStage.h"

namespace Marovane {
namespace {

class Story : public AudioTest {
protected:
    Story() { StageTheGame(); }
};

// The pennants go up to a flourish, which is heard through the loopback device only once they are up.
TEST_F(Story, ThePennantsGoUpToAFlourish) {
    SpawnYaml("components: [!MonoCinematicEventBroadcaster]");
    GameObject& town = SpawnYaml("template: quests/TownChanges");
    AwaitRendering("stingers/done");
    const auto raised = Assets::Load<CinematicEventDefinition>("quests/Pennants/Raised");
    const auto raise = [&] {
        Inject::Get<ICinematicEventBroadcaster>()->StartEvent(raised->Id())->Cancel();
        return Listening::Loudness(Listen(1.0));
    };

    EXPECT_LT(raise(), 0.001f);

    town.FindDescendant("Pennants")->SetActive(true);
    EXPECT_GT(raise(), 0.01f);
}

} // namespace
} // namespace Marovane
