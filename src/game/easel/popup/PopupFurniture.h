#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/easel/popup/PopupPlacer.h"

#include <functional>
#include <optional>

namespace Marovane::Easel {

/// What the portable easel and table share: each stands where it can be reached, clear of the other and of
/// anybody standing there.
/// It needs a NavMeshObstacle on or below its object.
class PopupFurniture : public PopupObjectBehaviour {
public:
    Handle<Transform> interactPoint;      ///< Where one stands to use it; its own place unless given.
    Handle<Transform> otherInteractPoint; ///< That of the other piece, and a child of its root.
    Handle<GameObject> visuals;
    std::vector<Handle<Component>> switched; ///< Enabled while it stands: colliders, the display slot.

    static void Describe(TypeBuilder<PopupFurniture>& type);

    bool IsShowing() const final { return isActive; }
    void Place(Vec3 position, Quat rotation) final;
    void Hide() final;

protected:
    struct Search {
        float range = 0.0f;     ///< How far it may be moved to reach the navigation mesh.
        float firstSide = 0.0f; ///< Of the other piece, along that one's right axis.
        const char* name = "";
    };

    PopupPlacement FindSpot(Vec3 position, Quat rotation, const Search& search) const;

private:
    /// Moves a spot off anybody who stands on it, to a place beside them that `snap` puts on the mesh.
    Vec3 KeepClearOfBystanders(Vec3 spot, Quat rotation,
                               const std::function<std::optional<Vec3>(Vec3)>& snap) const;
    void SetStanding(bool isStanding);
    float Radius() const;

    bool isActive = false;
    bool isBlocking = false;
};

class PopupEaselPlacement final : public PopupFurniture {
public:
    PopupPlacement QueryPlacement(Vec3 position, Quat rotation) const override;
};

/// Only for a player who owns a table. It never turns its back on the camera.
class PopupExpoSlotPlacement final : public PopupFurniture {
public:
    Ref<ItemEntryBase> expoItem;
    Ref<ActorDefinition> mainCharacter;

    static void Describe(TypeBuilder<PopupExpoSlotPlacement>& type);

    PopupPlacement QueryPlacement(Vec3 position, Quat rotation) const override;
};

} // namespace Marovane::Easel
