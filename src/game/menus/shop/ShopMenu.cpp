/*
 * Runs a shop as one composed state: the outer part keeps the screen up with its header and tabs,
 * while a nested machine holds one state per page and follows the screen's page index. All of them
 * share one data struct with the buyer, the purse and the fame earned so far. Closing the screen
 * raises a flag there, which leads to the finishing state, and that hands the fame to whoever
 * waits. The purse shows what the buyer holds and what a purchase would leave.
 */
#include "game/menus/shop/ShopMenu.h"

#include "game/contracts/achievements/AchievementEntry.h"
#include "game/contracts/items/IInventoryDictionary.h"
#include "game/core/fsm/StockStates.h"
#include "game/menus/shop/ShopPages.h"

namespace Marovane::Menus {
namespace {

/// Keeps the screen up, with its header and its tabs.
class ShowShopState final : public MenuState {
public:
    explicit ShowShopState(ShopMenuStateData& shop) : shop(shop), screen(shop.ui.Data()) {}

    void Enter() override {
        // The same data serves every opening of this runner. Without the reset, fame from the last
        // visit would be paid again and the old exit flag would close the shop at once.
        shop.fameToGain = 0.0f;
        shop.wantsExit = false;

        screen.shopHeaderText = shop.mode.shopHeader;
        screen.pageSprites.clear();
        for (const ShopMenuPage& page : shop.mode.pages)
            screen.pageSprites.push_back(page.pageSprite);
        screen.showToggleTooltips = shop.mode.pages.size() > 1;
        // One flag for each page, all lowered, whatever number the last shop left behind.
        screen.pageHasNewItems.assign(shop.mode.pages.size(), false);

        // The screen may last have shown a shop with more pages.
        if (screen.pageIndex >= std::ssize(shop.mode.pages))
            screen.pageIndex = 0;

        screen.onClose.Add(this, [this] { shop.wantsExit = true; });
        shop.purse.Open(shop.Money());
        shop.ui.Show();
    }

    void Exit() override {
        shop.ui.Hide();
        screen.onClose.RemoveAllOf(*this);
    }

private:
    ShopMenuStateData& shop;
    UI::ShopObjectData& screen;
};

FSMMachinePtr BuildPages(ShopMenuStateData& shop) {
    auto builder = FSMMachine::Build();
    for (int index = 0; index < std::ssize(shop.mode.pages); ++index) {
        // The state keeps a reference to its entry in the vector, so the pages must not be resized
        // while the machine exists.
        const auto page = builder.AddState(CreateShopPageState(shop, shop.mode.pages[index]));
        // The index is captured by value, since the condition is tested long after the loop has
        // ended.
        builder.AddTransition([&shop, index] { return shop.ui.Data().pageIndex == index; }, page);
    }

    return FinishMachine(builder, shop.mode.debug);
}

} // namespace

ShopPurse::ShopPurse(UI::ShopUI& ui)
    : row(ui.GetCanvas().Owner().GetComponentInChildren<UI::PreviewText>(Inactive::Include)) {
    if (!row)
        throw std::logic_error(fmt::format("{} has no PreviewText for the purse", UI::ShopUI::CanvasName()));
}

void ShopPurse::Open(int newMoney) {
    money = newMoney;
    row->SetDefaultValue(static_cast<float>(money), false);
    // Clears an offer that may be left from an earlier visit.
    Withdraw();
}

void ShopPurse::Offer(int price) {
    // A ware out of reach would leave no sum at all: the purse is not lent on, so it stays as it is, beside
    // the card's own word that the florins are too few.
    if (price > money) {
        Withdraw();
        return;
    }

    // With 120 in the purse and a price of 45, the name reads 120 with the arrow and the preview
    // value is 75. A price equal to the money is still offered, and leaves 0.
    row->SetName(fmt::format("{} <sprite name=forward>", money));
    row->SetPreviewValue(static_cast<float>(money - price));
}

void ShopPurse::Withdraw() {
    row->SetName("");
    row->ClearPreview();
}

void ShopPurse::Settle(int newMoney) {
    // Later offers subtract from this sum, so it must be updated before the next ware is offered.
    money = newMoney;
    row->SetName("");
    row->ApplyPreview(static_cast<float>(money));
}

IInventory* ShopMenuStateData::Bag() const {
    // Looked up on each call and null without a buyer or an entry for them, so callers must test
    // it. Money does, and counts 0.
    return actor ? Inject::Get<IInventoryDictionary>()->Find(actor->Id()) : nullptr;
}

int ShopMenuStateData::Money() const {
    const IInventory* bag = Bag();
    return bag ? bag->GetIterator().Count(mode.moneyItem->Reference()) : 0;
}

void ShopMenuPage::Describe(TypeBuilder<ShopMenuPage>& type) {
    type.Field("pageSprite", &ShopMenuPage::pageSprite);
    type.Field("pageStyle", &ShopMenuPage::pageStyle);
    type.Field("stockpile", &ShopMenuPage::stockpile);
}

void ShopMenuMode::Describe(TypeBuilder<ShopMenuMode>& type) {
    type.Base<ShopMenuModeDefinition>();
    type.Field("shopHeader", &ShopMenuMode::shopHeader);
    type.Field("pages", &ShopMenuMode::pages).Required();
    type.Field("moneyItem", &ShopMenuMode::moneyItem).Required();
    type.Field("buyBrushTrigger", &ShopMenuMode::buyBrushTrigger);
    type.Field("isDoneWhenCancelled", &ShopMenuMode::isDoneWhenCancelled);
    type.Field("debug", &ShopMenuMode::debug);
    type.Field("tier1FameGain", &ShopMenuMode::tier1FameGain);
    type.Field("tier2FameGain", &ShopMenuMode::tier2FameGain);
    type.Field("tier3FameGain", &ShopMenuMode::tier3FameGain);
}

// The purse is built with the state data and throws if its row is missing, so no runner exists
// without one. The states keep references to stateData, which holds the mode and the screen by
// reference.
ShopMenuRunner::ShopMenuRunner(const ShopMenuMode& mode, UI::ShopUI& ui)
    : MenuRunner(mode.isDoneWhenCancelled), stateData{mode, ui, ShopPurse(ui)} {
    auto builder = FSMMachine::Build();
    builder.AddState(ComposeStates(std::make_shared<ShowShopState>(stateData),
                                   std::make_shared<SubstateFSMState>(BuildPages(stateData))));

    // The fame is read when this state is entered, so it includes the purchases made since the
    // shop opened.
    const auto finish = builder.AddState<ActionState>([this] { waitable->Finish({stateData.fameToGain}); });
    builder.AddTransition([this] { return stateData.wantsExit; }, finish);

    fsm = FinishMachine(builder, mode.debug);
}

WaitablePtr<ShopMenuResult> ShopMenuRunner::Start(IActor& actor) {
    // An earlier opening is cancelled before the buyer changes, so that it ends with the buyer it
    // was started for.
    CancelOpening();
    stateData.actor = &actor;
    return Open();
}

} // namespace Marovane::Menus
