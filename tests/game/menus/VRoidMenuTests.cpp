/*
 * Runs the avatar menu's state machine against real model files and checks what the screen shows,
 * what the save file stores and which avatar is worn. PutModels fills the folder, Build creates
 * and enables the machine, and Open raises the settings event and gives it frames to sign in and
 * list the models. Clicks are raised on the screen data and taken up by the next Update, which
 * runs the machine before the scene. Build must come before Open or Update, since both use the
 * machine. The last test needs no machine and steps a button component in the scene instead.
 */
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "framework/platform/vroid/VRoid.h"
#include "framework/services/localization/Localizer.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"
#include "game/menus/vroid/VRoidMenuStates.h"
#include "game/saving/SaveFile.h"
#include "game/venue/VenueStage.h"
#include "game/venue/menu/MainMenuFSMContext.h"
#include "game/widgets/avatars/VRoidButton.h"
#include "game/widgets/avatars/VRoidModelFlowComponent.h"
#include "support/FigurineVrm.h"

namespace Marovane::Menus {
namespace {

using namespace Saving;
using Tolvex::Platform::VRoid;

/// The avatar menu of the main menu's settings, over the real model service and the player's Avatars folder.
class VRoidMenu : public VenueFlow::VenueStage {
protected:
    // The provider has to be in the scene before a model is chosen, because its callback is what
    // puts the choice on.
    VRoidMenu() {
        SpawnYaml("{template: people/AvatarProvider}");
        Step();
    }

    ~VRoidMenu() override {
        // A test that never calls Build leaves the machine null. This body runs before the members
        // are destroyed, so the context that the machine was built over is still alive here.
        if (machine) {
            machine->Disable();
            machine->Destroy();
        }
    }

    // The files have the same content, so only the name tells which one was chosen. Two digits
    // keep name order equal to number order, with model-02 before model-10, so up to 100 files a
    // list index matches the number in the name.
    static void PutModels(int count) {
        const Path folder = Folders::PersistentData() / "Avatars";
        std::filesystem::create_directories(folder);
        const std::vector<std::uint8_t> bytes = FigurineVrm::Make(1, "Plaster").Write();
        for (int i = 0; i < count; ++i)
            WriteFile(folder / fmt::format("model-{:02}.vrm", i), std::string(bytes.begin(), bytes.end()));
    }

    void Build() {
        machine = Assets::Load<VRoidFSMDisplayConfig>("settings/OwnModels")->CreateFSM(context.settingsUi);
        machine->Enable();
        Update();
    }

    void Update(int frames = 1) {
        // The machine goes first so that the scene's components see its changes within the same
        // frame.
        for (int i = 0; i < frames; ++i) {
            machine->Update(frameSeconds);
            Step();
        }
    }

    void Open() {
        settings.onOpenVRoidMenu.Raise();
        Update(3);
    }

    // Inactive canvases are included so that the data can still be read while the menu is closed.
    // IsShowing leaves them out, which is how it tells open from closed.
    static UI::VRoidObjectData& Screen() {
        return Scenes::FindComponent<UI::VRoidCanvas>(Inactive::Include)->Data();
    }
    static bool IsShowing() { return Scenes::FindComponent<UI::VRoidCanvas>() != nullptr; }

    static SaveFileGlobalData Global() { return SaveFile::GetGlobalData(true).Data(); }
    // An empty optional means that no entry exists, while an empty string is an entry that has
    // been cleared. ClearingTheModel expects the second.
    static std::optional<std::string> ModelIdIn(const SaveFileGlobalData& data) {
        return data.avatarSelectionMetadata->GetString(ownModelId);
    }

    // These ids say which avatar is selected, not which file. The file name is kept apart, in the
    // metadata under ownModelId.
    static constexpr int ownModelId = 3;
    static constexpr int painterId = 1;

    // The context must stay declared before settings, which is a reference into it and is bound in
    // declaration order.
    VenueFlow::MainMenuFSMContext context;
    UI::SettingsObjectData& settings = context.settingsUi.Data();
    FSMMachinePtr machine;
};

TEST_F(VRoidMenu, ChoosingAModelStoresItForNewCareersAndWearsIt) {
    ASSERT_TRUE(VRoid::IsInitialized()) << "the first load starts the model service";
    PutModels(3);
    Build();
    EXPECT_TRUE(settings.showVRoidButton);
    EXPECT_FALSE(IsShowing());

    // Signing in on this computer succeeds at once, so the models follow within a frame or two.
    Open();
    ASSERT_TRUE(IsShowing());
    UI::VRoidObjectData& screen = Screen();
    EXPECT_TRUE(screen.showModelSelectPanel);
    EXPECT_FALSE(screen.showLoginOverlayPanel);
    ASSERT_EQ(screen.modelSelectPageOptions.size(), 1u);
    EXPECT_EQ(screen.modelSelectPageOptions[0].Value(), "Your models");
    ASSERT_EQ(screen.modelOptions.size(), 3u);
    EXPECT_TRUE(screen.modelOptions[2].BestData()) << "each model shows the portrait that its file carries";
    EXPECT_FALSE(screen.hasMoreModels);

    // Two clicks before the menu looks: the last one counts.
    screen.onModelSelected.Trigger(0);
    screen.onModelSelected.Trigger(2);
    Update();
    // Both clicks are used up together. If the older one stayed queued, the next frame would
    // replace model-02 with model-00.
    EXPECT_EQ(screen.onModelSelected.Count(), 0);
    EXPECT_EQ(Global().avatarSelection.id, ownModelId);
    EXPECT_EQ(ModelIdIn(Global()), "model-02.vrm");
    EXPECT_EQ(log.Take(LogLevel::Info, fmt::format("UseCharacter Avatar Load[{}] model-02.vrm", ownModelId)),
              1)
        << "the avatar provider's callback wears the choice";
    // Loading the model takes several frames, and the machine is not part of the scene's own step.
    // Update is called inside the condition so that both keep moving while this waits.
    EXPECT_TRUE(StepUntil([&] {
        Update();
        return Inject::Get<IPlayerAvatarSelection>()->Current().id == ownModelId && !screen.isLoadingModel;
    }));

    // Closed and opened again within one frame, the screen ends up showing.
    screen.onClose.Raise();
    settings.onOpenVRoidMenu.Raise();
    Update();
    EXPECT_TRUE(IsShowing());

    screen.onClose.Raise();
    Update();
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(settings.showVRoidButton);
}

TEST_F(VRoidMenu, AClickThatNoLongerNamesAListedModelIsIgnored) {
    PutModels(2);
    Build();
    Open();
    UI::VRoidObjectData& screen = Screen();
    ASSERT_EQ(screen.modelOptions.size(), 2u);

    // With two models the valid indices are 0 and 1, so 2 is the first one past the end. A refused
    // click must be used up as well, or it would be tried again on each frame.
    for (const int index : {2, 99, -1}) {
        SCOPED_TRACE(index);
        screen.onModelSelected.Trigger(index);
        Update();
        EXPECT_EQ(screen.onModelSelected.Count(), 0);
        EXPECT_FALSE(Global().avatarSelection.IsValid()) << "nothing was chosen, so nothing is stored";
        EXPECT_FALSE(screen.isLoadingModel);
    }
}

TEST_F(VRoidMenu, ADamagedFileIsMarkedAndCannotBeChosen) {
    PutModels(1);
    // The text starts with the four letters that open a binary glTF file, so the first bytes alone
    // do not give the damage away.
    WriteFile(Folders::PersistentData() / "Avatars" / "broken.vrm", "glTF, and then nothing");
    Build();
    Open();
    ASSERT_EQ(Screen().modelOptions.size(), 2u);
    EXPECT_EQ(log.Take(LogLevel::Warning, "The model was refused"), 1);

    // Entry i of both lists belongs to the same tile, so the two expectations together show that
    // the marked tile is the one that cannot be clicked.
    std::vector<bool> choosable;
    std::vector<bool> marked;
    for (const auto* tile : Scenes::FindComponents<UI::VRoidModelFlowComponent>()) {
        choosable.push_back(tile->Owner().RequireComponent<Button>().IsInteractable());
        const auto children = tile->Owner().Children();
        const auto refused = std::ranges::find(children, "Refused", &GameObject::Name);
        // A tile without a child named Refused counts as unmarked.
        marked.push_back(refused != children.end() && (*refused)->IsActiveSelf());
    }
    // The listing goes by name: the damaged file comes first.
    EXPECT_EQ(marked, (std::vector<bool>{true, false}));
    EXPECT_EQ(choosable, (std::vector<bool>{false, true}));
}

TEST_F(VRoidMenu, ModelsComePageByPageInTheOrderAsked) {
    PutModels(23); // The listing gives ten at a time.
    Build();
    Open();
    UI::VRoidObjectData& screen = Screen();
    ASSERT_EQ(screen.modelOptions.size(), 10u);
    EXPECT_TRUE(screen.hasMoreModels);

    // Unlike clicks on models, these requests do not collapse into one. Each brings its own page,
    // in turn: 10 grows to 20, then to 23, and the short third page ends the list.
    screen.onShowMore.Raise();
    screen.onShowMore.Raise();
    Update(); // One answer a frame.
    EXPECT_EQ(screen.modelOptions.size(), 20u);
    Update();
    EXPECT_EQ(screen.modelOptions.size(), 23u);
    EXPECT_FALSE(screen.hasMoreModels);

    // The index counts through the whole list gathered so far, not within the last page, where
    // this model would be number 2.
    screen.onModelSelected.Trigger(22);
    Update();
    EXPECT_EQ(ModelIdIn(Global()), "model-22.vrm");

    // Opened again, after only its first page was seen, the list starts from the beginning.
    screen.onClose.Raise();
    Update();
    // Two reopenings are needed. If the place in the listing outlived a closing, the third opening
    // would show the second page, and index 0 would name model-10.
    Open();
    screen.onClose.Raise();
    Update();
    Open();
    ASSERT_EQ(screen.modelOptions.size(), 10u);
    screen.onModelSelected.Trigger(0);
    Update();
    EXPECT_EQ(ModelIdIn(Global()), "model-00.vrm");
}

TEST_F(VRoidMenu, ClearingTheModelStoresAndWearsThePainter) {
    PutModels(1);
    Build();
    Open();
    UI::VRoidObjectData& screen = Screen();
    screen.onModelSelected.Trigger(0);
    Update();
    ASSERT_EQ(ModelIdIn(Global()), "model-00.vrm");

    screen.onClearModel.Raise();
    Update();
    EXPECT_EQ(Global().avatarSelection.id, painterId);
    EXPECT_EQ(ModelIdIn(Global()), "");
    // One Update was enough for the machine; the change of avatar itself needs only the scene's
    // steps.
    EXPECT_TRUE(StepUntil([&] { return Inject::Get<IPlayerAvatarSelection>()->Current().id == painterId; }));
}

TEST_F(VRoidMenu, AfterSigningOutTheModelsReturnOnlyWithTheNextOpening) {
    PutModels(1);
    Build();
    Open();
    UI::VRoidObjectData& screen = Screen();
    ASSERT_TRUE(screen.showModelSelectPanel);

    screen.onSignOut.Raise();
    Update();
    EXPECT_FALSE(VRoid::IsLoggedOn().Data());
    EXPECT_FALSE(screen.showModelSelectPanel);
    EXPECT_TRUE(screen.showLoginOverlayPanel);
    EXPECT_FALSE(screen.modelOptions.empty()) << "the old page's portraits stay until a page opens";

    screen.onOauth.Raise();
    Update(3);
    EXPECT_TRUE(VRoid::IsLoggedOn().Data());
    EXPECT_FALSE(screen.showModelSelectPanel) << "kept as written: the panel waits for the screen to reopen";

    screen.onClose.Raise();
    Update();
    Open();
    EXPECT_TRUE(screen.showModelSelectPanel);
    EXPECT_EQ(screen.modelOptions.size(), 1u);
}

TEST_F(VRoidMenu, TheButtonStaysHiddenWhileAGuestFixesTheLanguage) {
    Build();
    ASSERT_TRUE(settings.showVRoidButton);

    Localizer::SetIsFixed(true);
    Update();
    EXPECT_FALSE(settings.showVRoidButton);
    // Hiding the button is not enough: the event can still be raised from elsewhere, and the
    // machine must ignore it.
    settings.onOpenVRoidMenu.Raise();
    Update();
    EXPECT_FALSE(IsShowing());

    Localizer::SetIsFixed(false);
    Update();
    EXPECT_TRUE(settings.showVRoidButton);
}

TEST_F(VRoidMenu, TheAccountButtonStandsOnlyWhileNoAvatarFixesTheLanguage) {
    Localizer::SetIsFixed(true);
    GameObject& account = SpawnYaml("{name: Account, components: [!Button3D {}, !VRoidButton {}]}");
    StepSeconds(2);
    EXPECT_FALSE(account.IsActiveSelf());

    // This computer's account has no screen of its own to show, which the button reports.
    Localizer::SetIsFixed(false);
    // The object is inactive by now, so this also shows that hiding does not keep the button from
    // noticing that the language is free again.
    StepSeconds(2);
    EXPECT_TRUE(account.IsActiveSelf());
    EXPECT_EQ(log.Take(LogLevel::Error, "Failed to instantiate VRoid SDK UI"), 1);
    EXPECT_FALSE(account.RequireComponent<UI::VRoidButton>().HasScreen());
    account.RequireComponent<UI::Button3D>().onClick.Raise(); // Nothing to show, and nothing fails.

    Localizer::SetIsFixed(true);
    StepSeconds(2);
    EXPECT_FALSE(account.IsActiveSelf());
}

} // namespace
} // namespace Marovane::Menus
