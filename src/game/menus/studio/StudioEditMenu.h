#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/easel/IEaselPaintingRunner.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/menus/MenuModes.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/fsm/StockTransitions.h"
#include "game/menus/MenuModes.h"
#include "game/menus/MenuRunner.h"
#include "game/screens/items/StudioEditUI.h"

namespace Marovane::Menus {

/// One kind of furnishing. To use a piece is to put it into a slot, which the room watches.
class StudioEditPage : public Asset {
public:
    Stringable title;
    Ref<Sprite> sprite;
    Ref<StockpileIdDefinition> stockpile;
    Ref<SubInventoryDefinition> purchasedInventory; ///< Of the studio.
    Ref<ActorDefinition> targetActor;
    Ref<SubInventoryDefinition> equipSlot; ///< Of the target actor.
    Ref<ItemEntryBase> currencyItem;
    Ref<PlayableAudio> useAudio;
    Ref<PlayableAudio> buyAudio;

    virtual bool IsWallpaper() const = 0;

    static void Describe(TypeBuilder<StudioEditPage>& type);
};

/// For floors, and for anything else that is only chosen.
class StudioEditFlooringPage final : public StudioEditPage {
public:
    bool IsWallpaper() const override { return false; }

    static void Describe(TypeBuilder<StudioEditFlooringPage>& type);
};

/// Its pieces are paintings, and the one in use can be painted on.
class StudioEditWallpapersPage final : public StudioEditPage {
public:
    bool IsWallpaper() const override { return true; }

    static void Describe(TypeBuilder<StudioEditWallpapersPage>& type);
};

class StudioEditMenuMode final : public StudioEditMenuModeDefinition {
public:
    std::vector<Ref<StudioEditPage>> pages;
    bool resetSelectedPageToDefaultOnOpen = false;
    Ref<ItemEntryBase> moneyItem;
    bool isDoneWhenCancelled = false;
    bool debugFSM = false;

    // For painting the wallpaper.
    Ref<PaintingModeDefinition> paintingMode;
    Ref<ActorDefinition> author;
    Ref<ActorDefinition> easel;

    static void Describe(TypeBuilder<StudioEditMenuMode>& type);
};

class StudioEditMenuModes final : public MenuModes<StudioEditMenuMode> {};

/// What the states of one studio menu share.
struct StudioEditStateData {
    const StudioEditMenuMode& mode;
    UI::StudioEditUI& ui;
    ActorId player{};
    ActorId studio{};
    bool wantsExit = false;

    std::shared_ptr<TriggerableTransition> triggerEditItem = std::make_shared<TriggerableTransition>();
    std::shared_ptr<TriggerableTransition> triggerFinishEditItem = std::make_shared<TriggerableTransition>();

    /// Writes the player's money to the screen.
    void ShowMoney() const;
};

class StudioEditMenuRunner final : public MenuRunner<> {
public:
    StudioEditMenuRunner(const StudioEditMenuMode& mode, UI::StudioEditUI& ui);

    WaitablePtr<> Start(IActor& actor, IActor& studio);

private:
    StudioEditStateData stateData;
};

} // namespace Marovane::Menus
