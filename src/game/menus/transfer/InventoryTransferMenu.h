/*
 * Describes a transfer menu as data and declares the runner that plays it. A mode lists the pages
 * and the closing actions, and the runner plays one mode on one screen. The runner owns the state
 * data its states share, which only refers to the mode and the screen, so both must outlive it.
 * Start supplies the two actors of an opening.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IInventory.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/menus/MenuModes.h"
#include "game/menus/MenuModes.h"
#include "game/menus/MenuRunner.h"
#include "game/screens/items/ToolSwappingUI.h"

namespace Marovane::Menus {

/// Something done when a transfer menu closes.
class InventoryTransferMenuPostAction : public Asset {
public:
    // Receives ids rather than inventories, so an action does its own lookup and is not tied to
    // the inventories on the pages.
    virtual void Execute(ActorId actor, ActorId storage) const = 0;
};

/// Empties one sub-inventory into another. What does not fit stays.
class TransferItemsMenuPostAction final : public InventoryTransferMenuPostAction {
public:
    // Carrier stands for the actor and Stash for the storage passed to Execute. Manual takes the
    // actor set in the asset.
    enum class Target { Carrier, Stash, Manual };

    void Execute(ActorId actor, ActorId storage) const override;

    static void Describe(TypeBuilder<TransferItemsMenuPostAction>& type);

private:
    Target from = Target::Carrier;
    Target to = Target::Carrier;
    Ref<ActorDefinition> fromActor; ///< For a Manual target.
    Ref<ActorDefinition> toActor;
    Ref<SubInventoryDefinition> fromInventory;
    Ref<SubInventoryDefinition> toInventory;
};

struct InventoryTransferMenuPage {
    Ref<Sprite> pageSprite;
    ItemPageStyle pageStyle = ItemPageStyle::Item;
    // Looked up on the actor, whereas stashInventory is looked up on the storage.
    Ref<SubInventoryDefinition> characterInventory;
    Ref<SubInventoryDefinition> stashInventory;

    static void Describe(TypeBuilder<InventoryTransferMenuPage>& type);
};

class InventoryTransferMenuMode final : public InventoryTransferModeDefinition {
public:
    Stringable carriedName;
    Stringable stashName;
    std::vector<InventoryTransferMenuPage> pages;
    // Counts from 0 into pages. It sets both the tab chosen on the screen and the state the page
    // machine is told to start in.
    int startPage = 0;
    // Governs the tabs alone: the states of all pages are built either way.
    bool showPages = false;
    bool showOverflowInstructionText = false;
    std::vector<Ref<InventoryTransferMenuPostAction>> postActions;
    bool isDoneWhenCancelled = false;
    bool debug = false;

    static void Describe(TypeBuilder<InventoryTransferMenuMode>& type);
};

class InventoryTransferMenuModes final : public MenuModes<InventoryTransferMenuMode> {};

/// What the states of one transfer menu share.
struct InventoryTransferStateData {
    const InventoryTransferMenuMode& mode;
    UI::ToolSwappingUI& ui;
    ActorId actor{};
    ActorId storage{};
    // Set by the confirm button and cleared each time the menu is entered.
    bool wantsExit = false;

    /// Each is null when there is no such inventory.
    IInventory* Carried(const InventoryTransferMenuPage& page) const;
    IInventory* Stash(const InventoryTransferMenuPage& page) const;
};

class InventoryTransferMenuRunner final : public MenuRunner<> {
public:
    InventoryTransferMenuRunner(const InventoryTransferMenuMode& mode, UI::ToolSwappingUI& ui);

    WaitablePtr<> Start(IActor& actor, IActor& storage);

private:
    void Finish();

    InventoryTransferStateData stateData;
};

} // namespace Marovane::Menus
