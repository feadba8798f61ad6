/*
 * Runs a menu that shows a carried and a stashed inventory, one page at a time. The runner
 * composes four states that are active together: one shows the screen and listens for the confirm
 * button, one keeps the marks on the tabs, one runs a nested machine of pages, and one reports an
 * empty carried inventory. They meet in InventoryTransferStateData and in the screen's data, where
 * pageIndex picks the page. Confirming sets wantsExit, which leads to a last state that runs the
 * post actions and then finishes the waitable.
 */
#include "game/menus/transfer/InventoryTransferMenu.h"

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/fsm/StockStates.h"
#include "game/menus/transfer/TransferUIPageFSMState.h"
#include "game/screens/gallery/FeedScreens.h"

namespace Marovane::Menus {
namespace {

class InitializeTransferUIFSMState final : public MenuState {
public:
    explicit InitializeTransferUIFSMState(InventoryTransferStateData& menu) : menu(menu) {}

    void Enter() override {
        // The state data outlives one opening, so a flag left set by the last one would end this
        // one at once.
        menu.wantsExit = false;

        UI::ToolSwappingObjectData& screen = menu.ui.Data();
        screen.onConfirmToolsPalettes.Add(this, [this] { menu.wantsExit = true; });
        screen.pageIndex = menu.mode.startPage;
        screen.carriedName = menu.mode.carriedName;
        screen.stashName = menu.mode.stashName;
        screen.showOverflowInstructionText = menu.mode.showOverflowInstructionText;
        feedFold.emplace(menu.ui.GetCanvas().Owner()); // The two lists stand where a bid's card would.
        menu.ui.Show();
    }

    void Exit() override {
        // The handler was added under this object as its owner. Left in place, it would be joined
        // by a second one at the next Enter.
        menu.ui.Data().onConfirmToolsPalettes.RemoveAllOf(*this);
        menu.ui.Hide();
        feedFold.reset();
    }

private:
    InventoryTransferStateData& menu;
    std::optional<UI::FeedFold> feedFold;
};

/// The tabs, each marked until the player has been to its page and seen what is new there.
class ShowPagesTransferUIFSMState final : public IFSMState {
public:
    // With showPages off the span is empty: no sprites or marks are filled in, and MarkViewed
    // turns every index away. The span points into the mode's own vector, which must not change
    // while this state exists.
    explicit ShowPagesTransferUIFSMState(InventoryTransferStateData& menu)
        : menu(menu),
          screen(menu.ui.Data()),
          tabs(menu.mode.pages.data(), menu.mode.showPages ? menu.mode.pages.size() : 0) {}

    void Enter() override {
        currentPage = screen.pageIndex;
        screen.pageSprites.clear();
        screen.pageHasNewItems.clear();

        // An item is new as long as the tracker has not recorded it as viewed, and one new item on
        // either side marks the tab.
        const auto isNew = [this](ItemId item) { return !tracker->IsViewed(item); };
        for (const InventoryTransferMenuPage& page : tabs) {
            screen.pageSprites.push_back(page.pageSprite);
            screen.pageHasNewItems.push_back(std::ranges::any_of(ItemsOn(page), isNew));
        }
    }

    void Update(float) override {
        // A page counts as seen when it is left, not when it is opened. Going from page 0 to page
        // 2, the exchange hands 0 to MarkViewed and keeps 2 for the next comparison.
        if (screen.pageIndex != currentPage)
            MarkViewed(std::exchange(currentPage, screen.pageIndex));
    }

    // The page that is open at the end has no later change of tab to mark it.
    void Exit() override { MarkViewed(screen.pageIndex); }

private:
    std::vector<ItemId> ItemsOn(const InventoryTransferMenuPage& page) const {
        std::vector<ItemId> items;
        for (const IInventory* inventory : {menu.Carried(page), menu.Stash(page)}) {
            // A missing inventory is walked as an empty one, so the other side still counts.
            for (const ItemStack stack : inventory ? inventory->GetIterator() : InventoryIterator())
                items.push_back(stack.reference);
        }

        return items;
    }

    void MarkViewed(int page) {
        // The index comes from the screen's data, and is also out of range whenever there are no
        // tabs.
        if (page < 0 || page >= std::ssize(tabs))
            return;

        screen.pageHasNewItems[page] = false;
        for (const ItemId item : ItemsOn(tabs[page]))
            tracker->AddToViewed(item);
    }

    InventoryTransferStateData& menu;
    UI::ToolSwappingObjectData& screen;
    std::span<const InventoryTransferMenuPage> tabs;
    int currentPage = 0;
    InjectReference<IUnviewedCanvasTracker> tracker;
};

class CheckCarriedEmptyUIFSMState final : public IFSMState {
public:
    explicit CheckCarriedEmptyUIFSMState(InventoryTransferStateData& menu) : menu(menu) {}

    void Enter() override { Update(0.0f); }

    void Update(float) override {
        // One empty inventory on any page is enough: with counts of 3 and 0 the result is true. A
        // page whose inventory is missing is passed over rather than taken as empty.
        menu.ui.Data().isCarriedInventoryEmpty =
            std::ranges::any_of(menu.mode.pages, [this](const auto& page) {
                const IInventory* carried = menu.Carried(page);
                return carried && carried->GetIterator().CountStacks() == 0;
            });
    }

private:
    InventoryTransferStateData& menu;
};

FSMMachinePtr BuildPages(InventoryTransferStateData& menu) {
    auto builder = FSMMachine::Build();
    // Gives the machine a state even when the mode has no pages.
    builder.AddState<EmptyFSMState>();

    for (int index = 0; index < std::ssize(menu.mode.pages); ++index) {
        // The state keeps a reference to this element of the mode's pages, so that vector must not
        // grow or shrink while the machine exists.
        const auto page =
            builder.AddState(std::make_shared<TransferUIPageFSMState>(menu, menu.mode.pages[index]),
                             index == menu.mode.startPage);
        // The index is captured by value because the condition runs long after this loop has
        // ended. No source state is named, as a tab can be chosen from any page.
        builder.AddTransition([&menu, index] { return menu.ui.Data().pageIndex == index; }, page);
    }

    return FinishMachine(builder, menu.mode.debug);
}

IInventory* FindInventory(ActorId actor, const Ref<SubInventoryDefinition>& pocket) {
    return Inject::Get<IInventoryDictionary>()->Find(actor, IdOf(pocket));
}

} // namespace

void TransferItemsMenuPostAction::Describe(TypeBuilder<TransferItemsMenuPostAction>& type) {
    type.Field("from", &TransferItemsMenuPostAction::from);
    type.Field("to", &TransferItemsMenuPostAction::to);
    type.Field("fromActor", &TransferItemsMenuPostAction::fromActor);
    type.Field("toActor", &TransferItemsMenuPostAction::toActor);
    type.Field("fromInventory", &TransferItemsMenuPostAction::fromInventory);
    type.Field("toInventory", &TransferItemsMenuPostAction::toInventory);
}

void TransferItemsMenuPostAction::Execute(ActorId actor, ActorId storage) const {
    // The actor set in the asset counts only for a Manual target and is ignored for the other two.
    const auto selectId = [&](Target target, const Ref<ActorDefinition>& manual) {
        if (target == Target::Manual)
            return IdOf(manual);

        return target == Target::Carrier ? actor : storage;
    };

    IInventory* source = FindInventory(selectId(from, fromActor), fromInventory);
    IInventory* destination = FindInventory(selectId(to, toActor), toInventory);
    if (!source || !destination)
        return;

    // The stacks are copied because the next line empties the source. Clearing before giving also
    // means that a source which is its own destination gets its stacks back instead of doubling
    // them.
    const std::vector<ItemStack> stacks = source->GetIterator().ToArray();
    source->Clear();
    for (const ItemStack stack : stacks) {
        // Of a stack of 5 with room for 3, the refused 2 go back to the source.
        if (const ItemStack refused = destination->Give(stack); refused.count > 0)
            source->Give(refused);
    }
}

void InventoryTransferMenuPage::Describe(TypeBuilder<InventoryTransferMenuPage>& type) {
    type.Field("pageSprite", &InventoryTransferMenuPage::pageSprite);
    type.Field("pageStyle", &InventoryTransferMenuPage::pageStyle);
    type.Field("characterInventory", &InventoryTransferMenuPage::characterInventory);
    type.Field("stashInventory", &InventoryTransferMenuPage::stashInventory);
}

void InventoryTransferMenuMode::Describe(TypeBuilder<InventoryTransferMenuMode>& type) {
    type.Base<InventoryTransferModeDefinition>();
    type.Field("carriedName", &InventoryTransferMenuMode::carriedName);
    type.Field("stashName", &InventoryTransferMenuMode::stashName);
    type.Field("pages", &InventoryTransferMenuMode::pages);
    type.Field("startPage", &InventoryTransferMenuMode::startPage);
    type.Field("showPages", &InventoryTransferMenuMode::showPages);
    type.Field("showOverflowInstructionText", &InventoryTransferMenuMode::showOverflowInstructionText);
    type.Field("postActions", &InventoryTransferMenuMode::postActions);
    type.Field("isDoneWhenCancelled", &InventoryTransferMenuMode::isDoneWhenCancelled);
    type.Field("debug", &InventoryTransferMenuMode::debug);
}

// Looked up anew on each call, by the actor of the current opening, so no pointer is carried from
// one opening to the next.
IInventory* InventoryTransferStateData::Carried(const InventoryTransferMenuPage& page) const {
    return FindInventory(actor, page.characterInventory);
}

IInventory* InventoryTransferStateData::Stash(const InventoryTransferMenuPage& page) const {
    return FindInventory(storage, page.stashInventory);
}

// The states built here keep references to stateData, a member of this runner, so the runner must
// stay at its address while the machine exists.
InventoryTransferMenuRunner::InventoryTransferMenuRunner(const InventoryTransferMenuMode& mode,
                                                         UI::ToolSwappingUI& ui)
    : MenuRunner(mode.isDoneWhenCancelled), stateData{mode, ui} {
    auto builder = FSMMachine::Build();
    // The initializing state comes first because it sets pageIndex, which the tabs read on entry
    // and the page transitions compare with.
    builder.AddState(ComposeStates(std::make_shared<InitializeTransferUIFSMState>(stateData),
                                   std::make_shared<ShowPagesTransferUIFSMState>(stateData),
                                   std::make_shared<SubstateFSMState>(BuildPages(stateData)),
                                   std::make_shared<CheckCarriedEmptyUIFSMState>(stateData)));

    // Finishing has a state of its own, so the composed state is left and the screen hidden before
    // the post actions run.
    const auto finish = builder.AddState<ActionState>([this] { Finish(); });
    builder.AddTransition([this] { return stateData.wantsExit; }, finish);

    fsm = FinishMachine(builder, mode.debug);
}

WaitablePtr<> InventoryTransferMenuRunner::Start(IActor& actor, IActor& storage) {
    // An opening still under way is dropped before the ids change. Open comes last because the
    // states use these ids to find their inventories as they enter.
    CancelOpening();
    stateData.actor = actor.Id();
    stateData.storage = storage.Id();
    return Open();
}

void InventoryTransferMenuRunner::Finish() {
    for (const auto& action : stateData.mode.postActions) {
        // Empty entries in the list are skipped.
        if (action)
            action->Execute(stateData.actor, stateData.storage);
    }

    // Comes after the actions, so whoever waits for the menu finds their work done.
    waitable->Finish();
}

} // namespace Marovane::Menus
