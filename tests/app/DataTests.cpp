#include "engine/graphics/Camera.h"
#include "engine/os/Window.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"
#include "framework/services/startup/ServiceBuilder.h"
#include "game/contracts/world/RegionId.h"
#include "game/conversation/quests/MonoQuestActivator.h"
#include "game/gallery/evaluation/ArtEvaluatorConfig.h"
#include "game/widgets/bindings/SaveSlotFlowComponent.h"
#include "support/EngineTest.h"
#include "support/GameStage.h"

#include <algorithm>
#include <map>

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

// A region is known by its number wherever an actor enters it: two regions of one number are one region, and a
// camera that changes its height in one changed it in the other as well.
TEST_F(Data, EveryRegionHasANumberOfItsOwn) {
    StageTheGame();

    std::map<std::uint32_t, std::string> regions;
    for (const std::string& key : Assets::AllKeys()) {
        const auto region = std::dynamic_pointer_cast<const RegionEntry>(Assets::Load<Asset>(key));
        if (!region)
            continue;
        const auto [named, isNew] = regions.emplace(region->id, key);
        EXPECT_TRUE(isNew) << key << " has the number " << region->id << " of " << named->second;
    }
    EXPECT_GT(regions.size(), 10u);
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

// Upright, the careers' cards stand in a column and shrink to fit under the title: they still stand clearly
// apart, their shadows included, and all of each lies within the window.
TEST_F(Data, TheCareersStandApartInAnUprightWindow) {
    StageTheGame();

    for (const Vec2i size : {Vec2i(720, 1280), Vec2i(640, 1138)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Window::Resize(size);
        Step();
        GameObject& screen = Assets::Load<Template>("ui/screens/ListSavesCanvas")->Instantiate();
        // Each card shows as the title's list shows all three, here without the careers that it binds.
        for (const char* name : {"Slot 1", "Slot 2", "Slot 3"}) {
            GameObject& card = *screen.FindDescendant(name);
            for (UI::SaveSlotFlowComponent* binding : card.GetComponents<UI::SaveSlotFlowComponent>())
                binding->SetEnabled(false);
            card.SetActive(true);
        }
        Step(3);

        // Measured on the window, as a player sees them.
        const auto onScreen = [](const GameObject& part) {
            const RectTransform& rect = RectTransform::Require(part);
            const Camera* camera = Canvas::Of(part)->EventCamera();
            return Rect::FromMinMax(rect.LocalToScreenPoint(rect.LocalRect().Min(), camera),
                                    rect.LocalToScreenPoint(rect.LocalRect().Max(), camera));
        };
        const Rect whole = onScreen(screen);
        std::vector<Rect> cards;
        for (const char* name : {"Slot 1", "Slot 2", "Slot 3"})
            cards.push_back(onScreen(*screen.FindDescendant(name)));
        for (std::size_t i = 0; i + 1 < cards.size(); ++i)
            EXPECT_GE((cards[i].y - cards[i + 1].Max().y) / whole.width, 0.04f) << "under card " << i + 1;
        for (const Rect& card : cards) {
            EXPECT_GE(card.x, whole.x);
            EXPECT_GE(card.y, whole.y);
            EXPECT_LE(card.Max().x, whole.Max().x);
        }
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
