#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/painting/CacheTier.h"
#include "game/contracts/venue/PreloadSettings.h"

namespace Marovane::Easel {

/// Has the paintings that some actors hold loaded behind the curtains.
class PaintingPreloading final : public PreloadSettings {
public:
    struct ActorInventory {
        Ref<ActorDefinition> actor;
        Ref<SubInventoryDefinition> inventory; ///< The main inventory if none, or if the actor lacks it.
        CacheTier tier = CacheTier::Full;

        static void Describe(TypeBuilder<ActorInventory>& type);
    };

    std::vector<ActorInventory> preloadItemsIn;

    static void Describe(TypeBuilder<PaintingPreloading>& type);

    std::unique_ptr<IPreloadLoader> Create() const override;
};

} // namespace Marovane::Easel
