#include "engine/graphics/Camera.h"
#include "engine/ui/StaysOverBubbles.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/screens/walking/TraversalMenuUI.h"
#include "support/GameStage.h"
#include "support/ServicesFixture.h"

namespace Marovane::Dialogue {
namespace {

/// The town's own screen of the walk, whose controls at the top of the display the speech bubbles keep under.
class Bubbles : public Tolvex::Services::ServicesFixture {
protected:
    Bubbles() {
        RegisterTheGame();
        Monitor().Owner().AddComponent<InjectableCoroutineHost>();
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));
        eye =
            &SpawnYaml("{name: Eye, components: [!Camera {fieldOfView: 60}, !MonoScreenspaceUIAnchorer {}]}")
                 .RequireComponent<Camera>();
    }

    /// Where what the bubbles keep under stands, in shares of the display's height from its bottom left.
    std::vector<Rect> Overhead() const {
        Step(2);
        std::vector<Rect> rectangles;
        StaysOverBubbles::Gather(*eye, rectangles);
        return rectangles;
    }

    const Camera* eye = nullptr;
};

// A line said at the top right of the town goes down under the pause button, as under the purse, rather than fading
// behind it: the button hands in where it stands while the walk's screen shows it, and nothing once it has gone.
TEST_F(Bubbles, KeepUnderThePauseButtonWhileItShows) {
    UI::TraversalMenuUI menu;
    menu.Show();
    EXPECT_TRUE(Overhead().empty()) << "nor the purse, which has nothing to count";

    // 56 points square, 24 from the top right corner of 1280 x 720.
    menu.PushShowing();
    const auto shown = Overhead();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, 1200.0f / 720.0f, 0.01f);
    EXPECT_NEAR(shown[0].y, 640.0f / 720.0f, 0.01f);
    EXPECT_NEAR(shown[0].width, 56.0f / 720.0f, 0.01f);
    EXPECT_NEAR(shown[0].height, 56.0f / 720.0f, 0.01f);

    menu.PopShowing();
    EXPECT_TRUE(Overhead().empty());
}

} // namespace
} // namespace Marovane::Dialogue
