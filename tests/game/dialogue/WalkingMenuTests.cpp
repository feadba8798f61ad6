#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "framework/services/localization/labels/LocalizedText.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/screens/walking/TraversalMenuUI.h"
#include "support/GameStage.h"
#include "support/ServicesFixture.h"

namespace Marovane::UI {
namespace {

/// The walk's own screen, with both toggles in reach.
class WalkingMenu : public Tolvex::Services::ServicesFixture {
protected:
    WalkingMenu() {
        RegisterTheGame();
        Monitor().Owner().AddComponent<InjectableCoroutineHost>();
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));
        SpawnYaml("{name: Eye, components: [!Camera {fieldOfView: 60}, !MonoScreenspaceUIAnchorer {}]}");

        menu.emplace().Show();
        TraversalMenuObjectData& data = menu->Data();
        data.isShowing = true;
        data.easelButtonShowing = data.tableButtonShowing = true;
        data.easelButtonIsInteractable = data.tableButtonIsInteractable = true;
    }

    /// The words of the caption beside a toggle, or "" while it cannot be seen.
    static std::string Caption(std::string_view corner) {
        StepSeconds(0.3);
        const GameObject& canvas = Scenes::FindComponent<TraversalMenuCanvas>()->Owner();
        const GameObject* said = canvas.FindDescendant(corner)->FindDescendant("Said");
        if (!said)
            return "no caption";
        const auto& label = said->RequireComponent<Label>();
        float alpha = label.GetColor().a;
        for (const GameObject* above = said; above; above = above->Parent()) {
            if (const auto* group = above->GetComponent<CanvasGroup>())
                alpha *= group->Alpha();
        }
        return said->IsActiveInHierarchy() && alpha > 0.5f ? said->RequireComponent<LocalizedText>().Id()
                                                           : "";
    }

    std::optional<TraversalMenuUI> menu; ///< Made once the services that it comes from are built.
};

// The toggle of what is put up takes it down at a tap, and says so beside it; folded, it says nothing, and nor
// does a toggle that a placement under way has turned on and left pale.
TEST_F(WalkingMenu, AToggleSaysThatItsTapPacksAwayWhatItPutUp) {
    TraversalMenuObjectData& data = menu->Data();
    EXPECT_EQ(Caption("Table Corner"), "");
    EXPECT_EQ(Caption("Easel Corner"), "");

    data.showExpoSlot.isOn = true;
    EXPECT_EQ(Caption("Table Corner"), "walking-table-fold");
    EXPECT_EQ(Caption("Easel Corner"), "");
    data.showGallery.isOn = true;
    EXPECT_EQ(Caption("Easel Corner"), "walking-easel-fold");

    data.tableButtonIsInteractable = false;
    EXPECT_EQ(Caption("Table Corner"), "");
    data.tableButtonIsInteractable = true;
    data.showExpoSlot.isOn = false;
    EXPECT_EQ(Caption("Table Corner"), "");
}

} // namespace
} // namespace Marovane::UI
