#pragma once

#include "engine/graphics/Renderer.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/widgets/space/Graphic3D.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Marovane::UI {

/// The small 3D copy of an item that a tile shows, from the item catalogue at the low tier, standing on its
/// rectangle with half its depth out of the screen and casting no shadow.
///
/// Where the screen's camera has a perspective, what stands out of the screen is seen moved out from the middle
/// of the view, the more the deeper it is: a deep copy in a tile near a side would sit off its tile. So its
/// middle is kept on the line from the eye through the middle of its rectangle, wherever the tile moves.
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

    /// Called each frame: brings the copy's fade and cut up to date and, while `isTurning`, sways it gently about
    /// the screen's upright axis; a painting keeps facing the player. Allocates nothing.
    void Follow(const RectTransform& anchor, bool isTurning);

    ItemId Item() const { return copy ? copy->Id() : ItemId(); }
    ISpawnedItem* Get() const { return copy.Get(); }

    /// Destroys the template's placeholders below the anchor, which stand in for a copy while authoring.
    static void ClearPlaceholders(GameObject& anchor);

private:
    void Remove();
    void ShowAs(const MaskedView& view);
    void Turn();
    /// Moves the copy onto the eye's line through its rectangle, if that has moved. True when it moved it.
    bool FollowSight();
    /// From where the copy's middle stands of itself, in the anchor's space.
    Vec3 SightShiftWithin(const Transform& anchor) const;

    Handle<ISpawnedItem> copy;
    Handle<Canvas> canvas;                   ///< Whose camera sees the copy.
    std::vector<Handle<Renderer>> renderers; ///< Kept, so that a frame looks nothing up.
    MaskedView shown;                        ///< Faded and cut as its anchor is.
    float swayTime = 0.0f;
    bool canTurn = false;
    Vec3 restPosition{0.0f};
    Vec3 swayCenter{0.0f};
    Vec3 sightShift{0.0f}; ///< Added to both, in the anchor's space.
};

} // namespace Marovane::UI
