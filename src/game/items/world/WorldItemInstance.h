/*
 * An item with no canvas: it keeps its id and leaves placement to a placer that works on its own
 * transform.
 */
#pragma once

#include "game/items/world/ItemInstance.h"
#include "game/items/world/ItemPlacer.h"

namespace Marovane::Items {

class WorldItemInstance final : public ItemInstance {
public:
    ItemId Id() const override { return id; }
    // Only the id is kept; the item's data is ignored.
    void Initialize(ItemId itemId, const PlainItemData&) override { id = itemId; }

    void SetPositionAndRotation(Vec3 position, Quat rotation) override;
    void FitToBounds(const Bounds& bounds) override;
    void FitToBounds(RectTransform& rectTransform, float z) override;
    void SetParent(Transform* parent) override;
    void SetParent(Transform* parent, Vec3 pivot) override;

private:
    void OnCreate() override { placer.emplace(Owner(), GetTransform()); }

    ItemId id;
    // Empty until OnCreate, when the owner and transform can be passed to it.
    std::optional<ItemPlacer> placer;
};

} // namespace Marovane::Items
