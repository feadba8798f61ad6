#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/menus/MenuModes.h"
#include "game/menus/MenuRunner.h"
#include "game/screens/items/ShopUI.h"
#include "game/widgets/labels/PreviewText.h"

namespace Marovane {
class AchievementEntry;
class IInventory;
} // namespace Marovane

namespace Marovane::Menus {

/// Brushes and palettes sell out, and brushes earn fame. Anything else is in endless supply.
struct ShopMenuPage {
    Ref<Sprite> pageSprite;
    ItemPageStyle pageStyle = ItemPageStyle::Item;
    Ref<StockpileIdDefinition> stockpile;

    static void Describe(TypeBuilder<ShopMenuPage>& type);
};

class ShopMenuMode final : public ShopMenuModeDefinition {
public:
    Stringable shopHeader;
    std::vector<ShopMenuPage> pages;
    Ref<ItemEntryBase> moneyItem;
    Ref<AchievementEntry> buyBrushTrigger;
    bool isDoneWhenCancelled = false;
    bool debug = false;

    // Earned by one purchase. The screen lists every brush in the first tier.
    float tier1FameGain = 0.005f;
    float tier2FameGain = 0.01f;
    float tier3FameGain = 0.025f;

    static void Describe(TypeBuilder<ShopMenuMode>& type);
};

class ShopMenuModes final : public MenuModes<ShopMenuMode> {};

/// The purse on the shop's card. While a ware is on offer it reads from the money in it to what buying that ware
/// would leave, in the colour of a loss; a ware that the purse cannot pay for leaves it reading what it holds.
class ShopPurse {
public:
    /// Throws when the screen has no row for it.
    explicit ShopPurse(UI::ShopUI& ui);

    void Open(int money);
    void Offer(int price);
    void Withdraw();

    /// After a purchase.
    void Settle(int money);

private:
    Handle<UI::PreviewText> row;
    int money = 0;
};

/// What the states of one shop share.
struct ShopMenuStateData {
    const ShopMenuMode& mode;
    UI::ShopUI& ui;
    ShopPurse purse;
    Handle<IActor> actor{};
    float fameToGain = 0.0f;
    bool wantsExit = false;

    /// The buyer's bag, or none.
    IInventory* Bag() const;
    /// What the buyer has to spend: none without a bag.
    int Money() const;
};

class ShopMenuRunner final : public MenuRunner<ShopMenuResult> {
public:
    ShopMenuRunner(const ShopMenuMode& mode, UI::ShopUI& ui);

    /// The wait ends when the player closes the shop, with the fame that the purchases earned.
    WaitablePtr<ShopMenuResult> Start(IActor& actor);

private:
    ShopMenuStateData stateData;
};

} // namespace Marovane::Menus
