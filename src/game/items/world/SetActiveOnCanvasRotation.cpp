/*
 * Polls the item database each update for the painting's rotation index, then sets each listed
 * object active or inactive from it. If the database has no data for the painting, the last index
 * read, at first 0, stays in use.
 */
#include "game/items/world/SetActiveOnCanvasRotation.h"

#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Items {

void SetActiveOnCanvasRotation::ItemsToActivate::Describe(TypeBuilder<ItemsToActivate>& type) {
    type.Field("rots", &ItemsToActivate::rots);
    type.Field("active", &ItemsToActivate::active);
    type.Field("gameObjects", &ItemsToActivate::gameObjects);
}

void SetActiveOnCanvasRotation::Describe(TypeBuilder<SetActiveOnCanvasRotation>& type) {
    type.Field("item", &SetActiveOnCanvasRotation::item).Required();
    type.Field("items", &SetActiveOnCanvasRotation::items);
}

void SetActiveOnCanvasRotation::OnUpdate() {
    if (const std::optional painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item->Reference()))
        canvasRot = painting->RotIndex();

    for (const ItemsToActivate& row : items) {
        // A row with rots {1, 3} and active false hides its objects at 1 and 3 and shows them at 0
        // and 2.
        const bool isListed = std::ranges::find(row.rots, canvasRot) != row.rots.end();
        for (const Handle<GameObject>& object : row.gameObjects) {
            // Rows are applied in order, so an object listed in two rows ends up as the later one
            // says.
            if (object)
                object->SetActive(isListed == row.active);
        }
    }
}

} // namespace Marovane::Items
