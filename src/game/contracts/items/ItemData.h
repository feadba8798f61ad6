#pragma once

#include "game/contracts/blackboard/IBlackboard.h"
#include "game/contracts/items/ItemId.h"

#include <memory>

namespace Marovane {

class IItemPrefab;

/// One record of the catalogue. Copies share the bag, which is all that can change about an item; game
/// code reads and writes it through the views PlainItemData and PaintingData.
struct ItemData {
    static constexpr int ItemTypeIndex = 1;
    static constexpr int PrefabIndex = 3;

    ItemType type;
    ItemId itemId;
    ItemId templateId; ///< The authored entry it was made from: itself, for an authored item.
    std::shared_ptr<IBlackboard> blackboard;

    ItemData() = default;

    /// `itemPrefab` is an authored entry, which the catalogue keeps alive.
    ItemData(ItemId itemId, ItemId templateId, ItemType itemType, const IItemPrefab* itemPrefab,
             std::shared_ptr<IBlackboard> blackboard)
        : type(itemType), itemId(itemId), templateId(templateId), blackboard(std::move(blackboard)) {
        this->blackboard->SetInt(ItemTypeIndex, static_cast<int>(itemType.id));
        this->blackboard->SetObject(PrefabIndex, itemPrefab);
    }

    const IItemPrefab* GetPrefab() const { return blackboard->GetObject<const IItemPrefab*>(PrefabIndex); }
};

} // namespace Marovane
