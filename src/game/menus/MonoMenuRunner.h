/*
 * Keeps every authored menu ready as a runner, grouped by kind and found by its mode id. Opening
 * one gives the caller a wait, and the same wait tells the update loop when the menu has ended.
 * Menus can be open side by side, but each runner has one opening at a time.
 */
#pragma once

#include "game/contracts/menus/IMenuRunner.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/menus/history/HistoryMenu.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/menus/studio/StudioEditMenu.h"
#include "game/menus/transfer/InventoryTransferMenu.h"

namespace Marovane::Menus {

/// Opens the menus, steps those that are open, and keeps the autosave away meanwhile.
class MonoMenuRunner final : public InjectBehaviour, public IMenuRunner {
public:
    WaitablePtr<> BeginInventoryTransfer(IActor& actor, IActor& storage,
                                         InventoryTransferModeId mode) override;
    WaitablePtr<ShopMenuResult> BeginShop(IActor& actor, IActor& shop, ShopMenuModeId mode) override;
    WaitablePtr<> BeginStudioEdit(IActor& actor, IActor& studio, StudioEditMenuModeId mode) override;
    WaitablePtr<> BeginHistory(IActor& actor, HistoryMenuModeId mode) override;

    static void Describe(TypeBuilder<MonoMenuRunner>& type);

private:
    struct OpenMenu {
        IRunner* runner = nullptr;
        // A shop's wait carries a result, but it is held here without it, since stepping and
        // closing need only its state.
        WaitablePtr<> waitable;

        // Compares the wait as well as the runner, so a reopened menu does not equal its earlier
        // opening.
        bool operator==(const OpenMenu&) const = default;
    };

    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IMenuRunner>(this); }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Result has to be named by the caller, while Runners is deduced from the map passed in. The
    // arguments go on to the runner's Start.
    template<class Result, class Runners, class... Arguments>
    WaitablePtr<Result> Begin(Runners& runners, typename Runners::key_type mode, Arguments&... arguments);

    void Drop(const IRunner& runner);

    Ref<InventoryTransferMenuModes> inventoryTransferMenuModes;
    Ref<ShopMenuModes> shopMenuModes;
    Ref<HistoryMenuModes> historyMenuModes;
    Ref<StudioEditMenuModes> studioEditModes;
    Handle<PreviewRenderer> previewRenderer;

    // One screen serves all modes of a kind. They come first, since the runners refer to them.
    std::optional<UI::ToolSwappingUI> toolsUI;
    // Optional, so that OnCreate can build the screens and OnDestroy can end them at a chosen
    // point.
    std::optional<UI::ShopUI> shopUI;
    std::optional<UI::ArtBookUI> historyUI;
    std::optional<UI::StudioEditUI> studioEditUI;

    // A std::map does not move its elements, so the runner pointers in activeRunners stay valid
    // until these maps are cleared.
    std::map<InventoryTransferModeId, InventoryTransferMenuRunner> transferRunners;
    std::map<ShopMenuModeId, ShopMenuRunner> shopRunners;
    std::map<HistoryMenuModeId, HistoryMenuRunner> historyRunners;
    std::map<StudioEditMenuModeId, StudioEditMenuRunner> studioEditRunners;

    // In order of opening, which is also the order of stepping; a restarted menu moves to the end.
    std::vector<OpenMenu> activeRunners; ///< Each holds one blocker of the autosave.
    InjectReference<IAutoSaver> autoSaver;
};

} // namespace Marovane::Menus
