/*
 * Builds and runs the studio menu as a state machine with three states: the menu, the painting of
 * a wallpaper, and the finish that completes the waitable. The menu pairs a state that keeps the
 * screen up with a nested machine of pages. They share one StudioEditStateData, where wantsExit
 * leads from menu to finish and the two triggers lead to painting and back. Start resets these
 * before it opens the menu, as the same machine serves again.
 */
#include "game/menus/studio/StudioEditMenu.h"

#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/fsm/StockStates.h"
#include "game/menus/studio/StudioEditPageState.h"

namespace Marovane::Menus {
namespace {

/// Keeps the screen up, with its tabs and the player's money.
class ShowStudioFSMState final : public MenuState {
public:
    explicit ShowStudioFSMState(StudioEditStateData& studio) : studio(studio), screen(studio.ui.Data()) {}

    void Enter() override {
        screen.pages.clear();
        // Tabs are pushed in the order of the mode's pages, since BuildPages compares currentPage
        // with an index into them.
        for (const Ref<StudioEditPage>& page : studio.mode.pages)
            screen.pages.push_back({page->sprite});
        screen.currentPage = rememberedPage;

        screen.onClose.Add(this, [this] { studio.wantsExit = true; });
        studio.ui.Show();
    }

    void Update(float) override { studio.ShowMoney(); }

    void Exit() override {
        // Leaving for the easel runs this too, so the tab remembered here is the one shown after
        // painting. With the reset flag set, rememberedPage stays 0 and the first tab comes back.
        if (!studio.mode.resetSelectedPageToDefaultOnOpen)
            rememberedPage = screen.currentPage;

        screen.onClose.RemoveAllOf(*this);
        studio.ui.Hide();
    }

private:
    StudioEditStateData& studio;
    UI::StudioEditObjectData& screen;
    int rememberedPage = 0;
};

/// Puts the wallpaper in use on its easel, and waits while the player paints it.
class StudioEditPaintingRunnerState final : public MenuState {
public:
    explicit StudioEditPaintingRunnerState(StudioEditStateData& studio) : studio(studio) {}

    void Enter() override {
        // The page state writes this entry when it lists its pieces and when it applies one, but
        // not in Select, so highlighting another piece there does not change what is painted.
        const ItemStack wallpaper(studio.ui.Data().selectedItemEntry.itemStack.reference);
        IActor* author = actors->FindActor(IdOf(studio.mode.author));
        IActor* easel = actors->FindActor(IdOf(studio.mode.easel));
        IInventory* onEasel = easel ? inventories->Find(easel->Id()) : nullptr;
        // Painting cannot start without all of these, so the finish trigger is set at once and the
        // machine goes back to the menu.
        if (!author || !onEasel || !wallpaper.IsValid() || !studio.mode.paintingMode) {
            studio.triggerFinishEditItem->Set();
            return;
        }

        // Taking it off and putting it back would only unload its picture.
        if (onEasel->GetIterator().ToArray() != std::vector{wallpaper}) {
            onEasel->Clear();
            onEasel->Give(wallpaper);
        }

        // Subscribed before Begin, so that a finish reported from inside it is not missed. The
        // menu returns whatever the bool says.
        painter->onFinish.Add(this, [this](bool) { studio.triggerFinishEditItem->Set(); });
        painter->Begin(*author, *easel, studio.mode.paintingMode->Id());
    }

    void Exit() override { painter->onFinish.RemoveAllOf(*this); }

private:
    StudioEditStateData& studio;
    InjectReference<IActorDictionary> actors;
    InjectReference<IInventoryDictionary> inventories;
    InjectReference<IEaselPaintingRunner> painter;
};

FSMMachinePtr BuildPages(StudioEditStateData& studio) {
    auto builder = FSMMachine::Build();
    // Pages do not lead straight to one another but through an empty state. Five pages need ten
    // transitions this way, where direct ones would need twenty. A page is left only after its
    // fade, and the empty state then picks the tab that is current by that time, even if the
    // player has changed it again.
    const auto between = builder.AddState<EmptyFSMState>();

    for (int index = 0; index < std::ssize(studio.mode.pages); ++index) {
        const auto page = builder.AddState<StudioEditPageState>(studio, index);
        builder.AddTransition([&studio, index] { return studio.ui.Data().currentPage == index; }, between,
                              page);
        builder.AddTransition([page] { return page->HasFadedOut(); }, page, between);
    }

    return FinishMachine(builder, studio.mode.debugFSM);
}

} // namespace

void StudioEditPage::Describe(TypeBuilder<StudioEditPage>& type) {
    type.Field("title", &StudioEditPage::title);
    type.Field("sprite", &StudioEditPage::sprite);
    type.Field("stockpile", &StudioEditPage::stockpile);
    type.Field("purchasedInventory", &StudioEditPage::purchasedInventory);
    type.Field("currencyItem", &StudioEditPage::currencyItem).Required();
    type.Field("useAudio", &StudioEditPage::useAudio);
    type.Field("buyAudio", &StudioEditPage::buyAudio);
}

void StudioEditFlooringPage::Describe(TypeBuilder<StudioEditFlooringPage>& type) {
    type.Base<StudioEditPage>();
    type.Field("floorActor", &StudioEditFlooringPage::targetActor);
    type.Field("floorEquippedInventory", &StudioEditFlooringPage::equipSlot);
}

void StudioEditWallpapersPage::Describe(TypeBuilder<StudioEditWallpapersPage>& type) {
    type.Base<StudioEditPage>();
    type.Field("easel", &StudioEditWallpapersPage::targetActor);
    type.Field("easelInventory", &StudioEditWallpapersPage::equipSlot);
}

void StudioEditMenuMode::Describe(TypeBuilder<StudioEditMenuMode>& type) {
    type.Base<StudioEditMenuModeDefinition>();
    type.Field("pages", &StudioEditMenuMode::pages);
    type.Field("resetSelectedPageToDefaultOnOpen", &StudioEditMenuMode::resetSelectedPageToDefaultOnOpen);
    type.Field("moneyItem", &StudioEditMenuMode::moneyItem).Required();
    type.Field("isDoneWhenCancelled", &StudioEditMenuMode::isDoneWhenCancelled);
    type.Field("debugFSM", &StudioEditMenuMode::debugFSM);
    type.Field("paintingMode", &StudioEditMenuMode::paintingMode);
    type.Field("author", &StudioEditMenuMode::author);
    type.Field("easel", &StudioEditMenuMode::easel);
}

void StudioEditStateData::ShowMoney() const {
    const IInventory* bag = Inject::Get<IInventoryDictionary>()->Find(player);
    // Without a bag the player counts as having no money.
    ui.Data().money = bag ? bag->GetIterator().Count(mode.moneyItem->Reference()) : 0;
}

StudioEditMenuRunner::StudioEditMenuRunner(const StudioEditMenuMode& mode, UI::StudioEditUI& ui)
    : MenuRunner(mode.isDoneWhenCancelled), stateData{mode, ui} {
    // The states and transitions hold on to stateData and to this runner by address, so the runner
    // must stay in place while the machine is alive.
    auto builder = FSMMachine::Build();
    const auto menu =
        builder.AddState(ComposeStates(std::make_shared<ShowStudioFSMState>(stateData),
                                       std::make_shared<SubstateFSMState>(BuildPages(stateData))));
    const auto painting = builder.AddState<StudioEditPaintingRunnerState>(stateData);
    const auto finish = builder.AddState<ActionState>([this] { waitable->Finish(); });

    builder.AddTransition([this] { return stateData.wantsExit; }, menu, finish);
    builder.AddTransition(stateData.triggerEditItem, menu, painting);
    builder.AddTransition(stateData.triggerFinishEditItem, painting, menu);

    fsm = FinishMachine(builder, mode.debugFSM);
}

WaitablePtr<> StudioEditMenuRunner::Start(IActor& actor, IActor& studio) {
    CancelOpening();

    stateData.player = actor.Id();
    stateData.studio = studio.Id();
    // Flags left from an earlier opening would act on the new one: a wantsExit that is still true
    // would lead straight from menu to finish.
    stateData.wantsExit = false;
    stateData.triggerEditItem->Clear();
    stateData.triggerFinishEditItem->Clear();
    return Open();
}

} // namespace Marovane::Menus
