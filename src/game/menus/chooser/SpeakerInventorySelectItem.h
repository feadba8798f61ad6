#pragma once

#include "engine/graphs/Unit.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/items/entries/ItemFilters.h"
#include "game/menus/chooser/InventoryDialogConfig.h"

namespace Marovane::UVS {

/// Lets the speaker pick one of the stacks that they hold and that pass the filter.
class SpeakerInventorySelectItem final : public Unit {
public:
    void Define(UnitPorts& ports) override;
    Routine Run(GraphFlow& flow) const override;

    static void Describe(TypeBuilder<SpeakerInventorySelectItem>& type);

private:
    /// Null when the speaker has no such inventory.
    std::shared_ptr<Menus::InventoryDialogYieldInstruction> Offer(GraphFlow& flow) const;

    Ref<Menus::InventoryDialogConfig> dialogConfig = std::make_shared<Menus::InventoryDialogConfig>();
    Ref<Items::ItemFilterer> filter = std::make_shared<Items::ItemFilterer>();
    ValueInput<Ref<SubInventoryDefinition>> pocket;
    ValueOutput<ItemStack> itemStack;
    ControlOutput complete;
    ControlOutput cancelled;
};

} // namespace Marovane::UVS
