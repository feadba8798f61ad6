#pragma once

#include "engine/graphics/Renderer.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ISpawnedItem.h"

namespace Engine {
class RectTransform;
}

namespace Marovane::UI {

/// The small 3D copy of an item that a tile shows, from the item catalogue at the low tier, standing on its
/// rectangle with half its depth out of the screen and casting no shadow.
///
/// A model is drawn apart from its canvas, so it takes from the canvas what a player would miss: it fades with
/// the screen's groups, and out at the edges of the mask that it scrolls in, and is not drawn while either hides
/// it wholly. Its colliders are off, so that no ray into the town finds it.
class SpawnedItemCopy {
public:
    SpawnedItemCopy() = default;
    SpawnedItemCopy(const SpawnedItemCopy&) = delete;
    SpawnedItemCopy& operator=(const SpawnedItemCopy&) = delete;

    /// Keeps the copy while the item is the same; otherwise replaces it, and the invalid id only removes it.
    /// True when it made a new copy.
    bool Show(ItemId item, IItemDatabase& database, RectTransform& anchor, RectTransform& bounds);

    /// Refits the copy, after its rectangle has changed size.
    void Refit(RectTransform& bounds);

    /// Called each frame: brings the copy's opacity up to date and, while `isTurning`, sways it gently about
    /// the screen's upright axis; a painting keeps facing the player. Allocates nothing.
    void Follow(const RectTransform& anchor, bool isTurning);

    ItemId Item() const { return copy ? copy->Id() : ItemId(); }
    ISpawnedItem* Get() const { return copy.Get(); }

    /// Destroys the template's placeholders below the anchor, which stand in for a copy while authoring.
    static void ClearPlaceholders(GameObject& anchor);

private:
    void Remove();
    void SetOpacity(float opacity);
    void Turn();

    Handle<ISpawnedItem> copy;
    std::vector<Handle<Renderer>> renderers; ///< Kept, so that a frame looks nothing up.
    float opacity = 1.0f;
    float swayTime = 0.0f;
    bool canTurn = false;
    Vec3 restPosition{0.0f};
    Vec3 swayCenter{0.0f};
};

} // namespace Marovane::UI
