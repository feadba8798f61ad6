/*
 * Passes each Invoke on as one event without any details, and offers itself for injection as the
 * broadcaster that inventories report to.
 */
#pragma once

#include "game/contracts/items/IInventoryChangeBroadcaster.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::Items {

class MonoInventoryChangeBroadcaster final : public InjectBehaviour, public IInventoryChangeBroadcaster {
public:
    void Invoke() override { onInventoryChanged.Raise(); }

private:
    void DefineInject(IInjectionDefiner& definer) override {
        definer.DefineAs<IInventoryChangeBroadcaster>(this);
    }
};

} // namespace Marovane::Items
