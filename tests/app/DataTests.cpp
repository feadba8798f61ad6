#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"
#include "framework/services/startup/ServiceBuilder.h"
#include "game/conversation/quests/MonoQuestActivator.h"
#include "game/gallery/evaluation/ArtEvaluatorConfig.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <algorithm>

namespace Marovane {
namespace {

using Data = EngineTest;

TEST_F(Data, EveryAssetLoads) {
    StageTheGame();

    const std::vector<std::string> keys = Assets::AllKeys();
    EXPECT_THAT(keys, testing::Contains("_Initializables"));
    for (const std::string& key : keys)
        Log::Guard([&] { Assets::Load<Asset>(key); });
}

// A template's override of a control must name the control's own kind: another kind is a second control on the
// object, which takes the same taps and answers some of them alone.
TEST_F(Data, EveryControlOfAScreenIsOneControl) {
    StageTheGame();

    for (const std::string& key : Assets::AllKeys()) {
        if (!key.starts_with("ui/") && !key.starts_with("easel/screen/") && !key.starts_with("menu/"))
            continue;
        const auto screen = std::dynamic_pointer_cast<const Template>(Assets::Load<Asset>(key));
        if (!screen)
            continue;

        SCOPED_TRACE(key);
        GameObject& object = screen->Instantiate();
        object.Visit(
            [](GameObject& part) { EXPECT_LE(part.GetComponents<Selectable>().size(), 1u) << part.Name(); },
            Inactive::Include);
        object.Destroy();
        Step();
    }
}

// The screens laid out for a wide window stand up in an upright one, so that their words stay near the screens'
// own size there: fitted whole to the window's width, a wide card's words came out at little more than half of it.
TEST_F(Data, TheWideScreensKeepTheirWordsLargeInAnUprightWindow) {
    StageTheGame();
    Window::Resize({720, 1280});
    Step();

    for (const char* key :
         {"ui/screens/ShopCanvas", "ui/screens/InventoryCanvas", "ui/screens/ToolSwappingCanvas",
          "ui/screens/ArtBookCanvas", "ui/screens/StudioEditCanvas"}) {
        SCOPED_TRACE(key);
        GameObject& screen = Assets::Load<Template>(key)->Instantiate();
        Step(3);
        int labels = 0;
        screen.Visit([&](GameObject& part) {
            if (!part.GetComponent<Label>())
                return;
            ++labels;
            EXPECT_GE(part.GetTransform().LossyScale().y, 0.8f) << part.FullPath();
        });
        EXPECT_GE(labels, 2);
        screen.Destroy();
        Step();
    }
    Window::Resize(Window::firstSize);
}

// The appraisal names a commission's quest by its id alone, so that it needs nothing of the story.
TEST_F(Data, EveryCommissionIsJudgedForAQuestThatExists) {
    StageTheGame();

    std::vector<QuestId> quests;
    for (const auto& quest :
         Assets::Load<Conversations::AddQuestActivatorsPostProcessAction>("quests/All")->quests)
        quests.push_back(quest.Load()->Id());

    // A career saves each quest by its id, so no two may share one.
    std::vector<QuestId> sorted = quests;
    std::ranges::sort(sorted, {}, &QuestId::id);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "two quests share an id";

    const auto market = Assets::Load<Galleries::ArtEvaluatorConfig>("gallery/Market");
    EXPECT_FALSE(market->questArtPreferences.empty());
    for (const auto& taste : market->questArtPreferences)
        EXPECT_THAT(quests, testing::Contains(taste->Quest())) << taste->Name();
}

// The other platforms' lists stand beside the phone's, for their own builds; this one must not take them.
TEST_F(Data, TheTouchBuildRunsThePhonesModules) {
    StageTheGame();

    const auto builder = Assets::Load<Tolvex::Services::ServiceBuilder>("startup/ServiceBuilder");
    const auto phone = Assets::Load<Tolvex::Services::ServiceBuilderBuildTarget>("startup/Modules");
    EXPECT_EQ(builder->ChosenTarget(), phone.get());
}

} // namespace
} // namespace Marovane
