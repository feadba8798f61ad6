/*
 * Checks the controllers of screens through a made-up screen, the stall: when its events are
 * raised, how delayed hiding behaves, what it survives, and where it is anchored. The fixture
 * registers the types first, since the stall's template is read from YAML by type name, and each
 * stall then writes its events into one shared string. The remaining tests cover screens found by
 * name, the marking of changed fields in a screen's record, and the styling of lines by emotion.
 */
#include "engine/os/Window.h"
#include "framework/services/RegisterTypes.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/RegisterTypes.h"
#include "game/screens/EmotionStylingConfig.h"
#include "game/screens/InstantiatableUI.h"
#include "game/screens/MonoScreenspaceUIAnchorer.h"
#include "game/screens/RegisterTypes.h"
#include "game/screens/notices/FixedScreens.h"
#include "game/screens/notices/MigrationFailureUI.h"
#include "game/screens/notices/RelocationPromptUI.h"
#include "game/screens/records/ControlData.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/screens/records/PaintingChoiceData.h"
#include "game/screens/records/SaveSlotFlowData.h"
#include "game/screens/records/SpeechData.h"
#include "game/widgets/RegisterTypes.h"
#include "support/UiTest.h"

namespace Marovane::UI {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Mixes a plain flag, single nested records and lists of records, so that a change can be traced
// to a whole field or to one element of a list.
struct StallObjectData : FlowObject {
    bool FLOW_FIELD(isShowing);
    SliderData FLOW_FIELD(size);
    InputFieldData FLOW_FIELD(name);
    SwapperData FLOW_FIELD(swapper);
    SpeechData FLOW_FIELD(speech);
    std::vector<InventoryItemUIData> FLOW_FIELD(wares);
    std::vector<ColorSelectData> FLOW_FIELD(colors);
    std::vector<SaveSlotFlowData> FLOW_FIELD(slots);
};

class StallCanvas final : public InstantiatableCanvas<StallObjectData> {};

class StallUI final : public InstantiatableUI<StallCanvas> {
public:
    using InstantiatableUI::AddExternalListener;
    using InstantiatableUI::InstantiatableUI;
};

class Screens : public UiTest {
protected:
    Screens() {
        Tolvex::Services::RegisterTypes(Types()); // The fixed screens' words and controls.
        RegisterContractTypes(Types());
        RegisterScreenTypes(Types());
        RegisterWidgetTypes(Types());
        Types().Add<StallCanvas>();
        DeclareAliases();
    }

    std::unique_ptr<StallUI> MakeStall(const ScreenOptions& options = {}) {
        const auto original = LoadYaml<Template>(
            "!Template {template: ui/Screen, components: [!StallCanvas {disableDelay: 1}]}");
        auto stall = std::make_unique<StallUI>(original->Root().RequireComponent<StallCanvas>(), options);

        // All three listeners append to the same string, so one comparison checks both the number
        // of events and their order. They capture the fixture, which outlives any stall made
        // inside a test.
        stall->onShow.Add([this] { heard += "show "; });
        stall->onHide.Add([this] { heard += "hide "; });
        stall->onDestroy.Add([this] { heard += "destroy "; });
        return stall;
    }

    // The 60 degree field of view enters the sizes that the anchor test expects.
    static GameObject& AddUiCamera() {
        return SpawnYaml(
            "{name: Eye, components: [!Camera {fieldOfView: 60}, !MonoScreenspaceUIAnchorer {}]}");
    }

    static void ChangeScene() { Scenes::Load("Empty"); }
    static bool IsActive(const StallUI& stall) { return stall.GetCanvas().Owner().IsActiveSelf(); }

    std::string heard;
};

// Hiding a stall that was never shown adds no word, and neither does showing it twice in a row.
// Dispose while showing gives "destroy" without a "hide" before it, and it also drops the external
// listener, so the second raise of the outside event is not heard.
TEST_F(Screens, RaiseEachEventOnceAndDisposeWithoutHiding) {
    const auto stall = MakeStall();
    Event<int> outside;
    stall->AddExternalListener(outside, [this] { heard += "outside "; });

    stall->Hide();
    stall->Show();
    stall->Show();
    stall->Hide();
    stall->Show();
    outside.Raise(1);
    stall->Dispose();
    outside.Raise(2);
    Step();

    EXPECT_EQ(heard, "show hide show outside destroy ");
    EXPECT_FALSE(*stall);
}

TEST_F(Screens, OutliveTheirSceneHarmlesslyAndAreNotHandedToTheNextAnchorer) {
    AddUiCamera();
    const auto stall = MakeStall({.hiding = Hiding::Delayed, .isAnchored = true});
    stall->Show();
    // This hide is still waiting for its delay when the scene goes, and its "hide" is never heard,
    // not even after the two seconds stepped below.
    stall->Hide();

    ChangeScene();
    EXPECT_FALSE(*stall);
    // A new camera starts with no anchor under it, so nothing of the old stall was passed on.
    EXPECT_EQ(AddUiCamera().ChildCount(), 0);

    // The record belongs to the controller's side and can still be written when the canvas is
    // gone.
    stall->Data().name.stringValue = "Still writable";
    stall->Hide();
    StepSeconds(2);
    stall->Dispose();
    EXPECT_EQ(heard, "show destroy destroy ");
    EXPECT_EQ(log.Take(LogLevel::Warning, "StallCanvas already destroyed"), 1);
}

TEST_F(Screens, ADelayedHideStartsAnewAndIsCancelledByShow) {
    for (const Hiding hiding : {Hiding::Delayed, Hiding::DelayedQuietly}) {
        heard.clear();
        const auto stall = MakeStall({.hiding = hiding});
        stall->Show();
        stall->Hide();
        EXPECT_FALSE(stall->Data().isShowing);
        // Both modes clear the flag in the record at once, but only Delayed still reports itself
        // as showing while the hide is pending.
        EXPECT_EQ(stall->IsShowing(), hiding == Hiding::Delayed);

        StepSeconds(0.7);
        stall->Show();
        StepSeconds(0.7);
        EXPECT_TRUE(stall->Data().isShowing && stall->IsShowing());

        stall->Hide();
        StepSeconds(0.7);
        stall->Hide();
        StepSeconds(0.7);
        EXPECT_TRUE(IsActive(*stall));
        StepSeconds(0.4);
        EXPECT_FALSE(IsActive(*stall));
        // Show is called twice in a round but heard once, because the second call only withdraws a
        // hide that had not finished.
        EXPECT_EQ(heard, "show hide ");
    }
}

TEST_F(Screens, APendingHideMayDisposeOrLoseItsController) {
    // Even a delay of zero does not finish inside the call: the canvas is still active right after
    // it and gone within two steps.
    const auto disposed = MakeStall({.hiding = Hiding::Delayed, .delay = 0.0f});
    disposed->Show();
    disposed->HideAndDispose();
    EXPECT_TRUE(IsActive(*disposed));
    Step(2);
    EXPECT_FALSE(*disposed);

    auto dropped = MakeStall({.hiding = Hiding::Delayed});
    dropped->Show();
    dropped->Hide();
    // Dropping the controller in mid-hide takes the canvas with it but raises neither "hide" nor
    // "destroy", which is why the expected string ends at the second "show".
    dropped.reset();
    StepSeconds(2);
    EXPECT_EQ(Scenes::FindComponent<StallCanvas>(Inactive::Include), nullptr);
    EXPECT_EQ(heard, "show hide destroy show ");
}

TEST_F(Screens, AnchorsFillTheViewFollowTheWindowAndAreReused) {
    // The stall is made before there is a camera, and is found under an anchor once one is added.
    auto first = MakeStall({.isAnchored = true});
    GameObject& eye = AddUiCamera();
    const RectTransform& anchor = Get<RectTransform>("Anchor_0");
    EXPECT_EQ(first->GetCanvas().Owner().Parent(), &anchor.Owner());
    EXPECT_NEAR(glm::distance(anchor.LocalPosition(), Vec3(0, 0, 5)), 0.0f, 1e-4f);
    // At distance 5 a 60 degree view is 2 * 5 * tan(30) = 5.7735 high, and the anchor counts 200
    // units to each of those, giving 1154.7. The width is the height times the window's aspect:
    // 2052.8 at 16:9, and 1539.6 after the resize to 4:3.
    EXPECT_NEAR(anchor.Size().y, 1154.7f, 0.1f);
    EXPECT_NEAR(anchor.Size().x, 2052.8f, 0.1f);

    Window::Resize({1024, 768});
    Step(2);
    EXPECT_NEAR(anchor.Size().x, 1539.6f, 0.1f);

    first->Dispose();
    const auto second = MakeStall({.isAnchored = true});
    // The anchor outlives the stall that used it, so the reference taken above is still good and
    // the camera keeps a single child.
    EXPECT_EQ(eye.ChildCount(), 1);
    EXPECT_EQ(second->GetCanvas().Owner().Parent(), &anchor.Owner());
}

TEST_F(Screens, AreFoundByNameOrFailNamingTheTemplate) {
    // Builds and shows one screen of each listed type. There is nothing to compare: a template
    // that cannot be found throws and so fails the test.
    const auto show = []<class... Screen>() { (Screen().Show(), ...); };
    show.operator()<DialogueWindowMobileUI, ItemPickupUI, LoadingUI, LocalizationBackupUI, MobilerotatetestUI,
                    RelocationPromptUI, UnrecoverableErrorUI>();

    // The callback fills the record during construction, and the screen is not shown by it.
    const MigrationFailureUI failure([](MigrationFailureUI& screen) { screen.Data().content = "Oh dear"; });
    EXPECT_EQ(failure.Data().content, "Oh dear");
    EXPECT_FALSE(failure.IsShowing());

    // Without a key the name is derived from the canvas type, and with one the key itself is
    // looked up. No template exists under either, and the message has to carry the name that was
    // tried.
    EXPECT_THAT([] { StallUI(); }, ThrowsMessage<std::exception>(HasSubstr("UI/Instantiatable/StallCanvas")));
    EXPECT_THAT([] { StallUI(AddressableCacheKey{"Nowhere"}); },
                ThrowsMessage<std::exception>(HasSubstr("Nowhere")));
}

TEST_F(Screens, RecordsRedrawOnEveryChangeAndOnNothingElse) {
    using Data = StallObjectData;
    const struct {
        const char* name;
        void (*change)(Data&);
        // The one field, or list element, that the change must mark; nullopt when it must mark
        // none.
        std::optional<FieldRef> dirty;
    } cases[] = {
        {"a slider's range", [](Data& data) { data.size.max = 2; }, FieldRef("size")},
        {"a name", [](Data& data) { data.name.stringValue = "Lake"; }, FieldRef("name")},
        {"equal options in a new list", [](Data& data) { data.swapper.options = {ConstString("Red")}; },
         FieldRef("swapper")},
        {"the same words again", [](Data& data) { data.speech.content = ConstString("Hm."); },
         FieldRef("speech")},
        {"one ware's count", [](Data& data) { data.wares[1].itemStack.count = 3; }, FieldRef("wares", 1)},
        {"a new swatch of the same colour", [](Data& data) { data.colors[1] = {}; }, FieldRef("colors", 1)},
        {"one slot's alpha", [](Data& data) { data.slots[1].deleteConfirmDenyColor.a = 0.5f; },
         FieldRef("slots", 1)},
        {"copies", [](Data& data) { data.colors = std::vector(data.colors); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data data;
        data.swapper.options = {ConstString("Red")};
        data.speech.content = ConstString("Hm.");
        data.wares.resize(2);
        data.colors.resize(2);
        data.slots.resize(2);
        // Settles what the setup itself changed and throws those marks away, so that only the
        // change under test is counted below.
        data.CheckMarkDirty();
        data.Changes().Clear();

        c.change(data);
        data.CheckMarkDirty();
        EXPECT_EQ(data.Changes().dirty.Count(), c.dirty ? 1 : 0);
        EXPECT_TRUE(!c.dirty || data.Changes().dirty.Contains(*c.dirty));
    }
}

TEST_F(Screens, ALineTakesTheFirstStyleOfItsEmotion) {
    // The list opens with a null entry, which has to be skipped. Two entries then share id 2, and
    // the bold one wins because it stands first. Id 3 has no entry, so its text comes back
    // unchanged.
    const auto config = LoadYaml<EmotionStylingConfig>(R"(!EmotionStylingConfig
styles:
  - ~
  - {emotion: {id: 2}, prefix: <b>, suffix: </b>, fontSize: 1.5}
  - {emotion: {id: 2}, prefix: <i>})");

    EXPECT_EQ(config->Style("Oh!", EmotionId(2)).styledText, "<b>Oh!</b>");
    EXPECT_EQ(config->Style("Oh!", EmotionId(2)).fontSize, 1.5f);
    EXPECT_EQ(config->Style("Oh!", EmotionId(3)).styledText, "Oh!");
}

} // namespace
} // namespace Marovane::UI
