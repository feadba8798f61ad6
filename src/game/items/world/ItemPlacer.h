#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Items {

/// Places, fits and attaches the world object of an item, by the box round its renderers.
class ItemPlacer {
public:
    /// Measures the object as it is now, in the space of `frame`. The object must outlive the placer.
    ItemPlacer(GameObject& object, const Transform& frame);

    const Bounds& RendererBounds() const { return rendererBounds; }

    /// Keeps any fit.
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// The box is given relative to the last position and rotation.
    void FitToBounds(const Bounds& bounds);
    /// Fits the object into a box of `area` about `center`, shrinks it by `scale`, and moves it `z` times its
    /// depth back, towards whoever looks along forward: so that 0.5 stands it on a screen's rectangle.
    void FitToArea(Vec3 center, Vec3 area, float scale, float z);

    /// `pivot` is in units of the box's half-size. The object takes the parent's tag, and its layer too
    /// wherever it has none of its own.
    void Attach(Transform* parent, Vec3 pivot);
    /// Has the object lit as the nearest renderer at or above the parent is.
    void AdoptLighting(const Transform& parent, Inactive inactive);

private:
    /// The box's size, with 1 along an axis that has none.
    Vec3 SolidSize() const;
    Vec3 SizeWithin(Vec3 area) const;
    void SetOffset(Vec3 center, Vec3 size);

    GameObject& object;
    Bounds rendererBounds;
    Placement placement;
    Placement offset; ///< The current fit, within the placement.
};

} // namespace Marovane::Items
