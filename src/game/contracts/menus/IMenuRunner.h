/*
 * Lets game code open a menu for an actor and wait for it to close; the shop menu also hands back
 * a result, while the other waits carry no data. The default runner opens nothing and answers
 * every request with a cancelled waitable. Callers must therefore handle cancellation as well as
 * completion, and can count on a result only after completion.
 */
#pragma once

#include "game/contracts/menus/MenuModes.h"
#include "game/core/injection/Alias.h"
#include "game/core/messaging/Waitable.h"

namespace Marovane {

class IActor;

struct ShopMenuResult {
    // Starts at zero, so a result that is returned without being filled in adds no fame.
    float fameToGain = 0.0f;
};

/// Opens the menus that work on items. Each wait ends when its menu closes, and comes back cancelled
/// for a mode that has no menu.
class IMenuRunner {
public:
    virtual ~IMenuRunner() = default;

    virtual WaitablePtr<> BeginInventoryTransfer(IActor& actor, IActor& storage,
                                                 InventoryTransferModeId mode) = 0;
    virtual WaitablePtr<ShopMenuResult> BeginShop(IActor& actor, IActor& shop, ShopMenuModeId mode) = 0;
    virtual WaitablePtr<> BeginStudioEdit(IActor& actor, IActor& studio, StudioEditMenuModeId mode) = 0;
    virtual WaitablePtr<> BeginHistory(IActor& actor, HistoryMenuModeId mode) = 0;
};

// Ignores its arguments and cancels at once, so code that waits on a menu is not left hanging.
class DefaultMenuRunner : public IMenuRunner {
public:
    WaitablePtr<> BeginInventoryTransfer(IActor&, IActor&, InventoryTransferModeId) override {
        return Waitable<>::Cancelled();
    }
    WaitablePtr<ShopMenuResult> BeginShop(IActor&, IActor&, ShopMenuModeId) override {
        return Waitable<ShopMenuResult>::Cancelled();
    }
    WaitablePtr<> BeginStudioEdit(IActor&, IActor&, StudioEditMenuModeId) override {
        return Waitable<>::Cancelled();
    }
    WaitablePtr<> BeginHistory(IActor&, HistoryMenuModeId) override { return Waitable<>::Cancelled(); }
};

using MenuRunnerAlias = ForwardingAlias<IMenuRunner, DefaultMenuRunner>;

} // namespace Marovane
