#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "game/contracts/items/ItemId.h"
#include "game/contracts/objects/IDestroyable.h"
#include "game/contracts/objects/IParentable.h"
#include "game/contracts/painting/CacheTier.h"
#include "game/contracts/painting/ICanvas.h"
#include "game/contracts/painting/IPaintMaterial.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Marovane {

/// The world object of an item.
class ISpawnedItem : public IParentable, public virtual IDestroyable {
public:
    virtual ItemId Id() const = 0;

    /// Keeps any fit.
    virtual void SetPositionAndRotation(Vec3 position, Quat rotation) = 0;

    /// Scales and centres it into a box.
    virtual void FitToBounds(const Bounds& bounds) = 0;

    /// Scales and centres it into a screen rectangle, given in the space of its parent. `z` is the share of its
    /// depth that stands out of the rectangle towards the viewer: at 0.5 it rests on the screen.
    virtual void FitToBounds(RectTransform& rectTransform, float z) = 0;

    /// `pivot` is in units of the item's own half-size.
    virtual void SetParent(Transform* parent, Vec3 pivot) = 0;
    using IParentable::SetParent;

    /// How much detail a painting asks of the paint cache.
    virtual void SetCacheTier(CacheTier tier) = 0;
};

class ISpawnedPainting : public ISpawnedItem, public ICanvas {
public:
    struct Duplicate {
        ISpawnedPainting* painting = nullptr; ///< Null when it could not be copied.
        std::shared_ptr<IPaintMaterial> paintMaterial;
    };

    virtual Duplicate TryDuplicate(bool alsoCloneMaterial) = 0;
    using ISpawnedItem::TryDuplicate;
};

class IPrimaryAxis {
public:
    virtual ~IPrimaryAxis() = default;

    virtual bool IsVertical() const = 0;
};

} // namespace Marovane
