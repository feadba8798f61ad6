#pragma once

#include "engine/base/Math.h"

namespace Engine {
class GameObject;
class Material;
} // namespace Engine

namespace Marovane::UI {

/// A flat rectangle in the world.
struct GraphicRaycastTarget {
    Vec3 origin{0.0f};
    Vec3 forward{0.0f};
    Vec3 up{0.0f};
    Vec2 dim{0.0f}; ///< Half its width and height.
};

/// A part of a screen that a 3D renderer draws, and that the pointer can still hit.
class I3DGraphic {
public:
    virtual ~I3DGraphic() = default;

    virtual GameObject& GraphicObject() const = 0;
    virtual GraphicRaycastTarget Target() const = 0;
    virtual bool CanRaycast() const = 0;
    virtual void SetOverrideMaterial(const Material& /*material*/) {}
    virtual void ClearOverrideMaterial() {}

    int raycastDepth = 0; ///< The raycaster's: higher is later in the hierarchy.
};

class I3DGraphicRaycaster {
public:
    virtual ~I3DGraphicRaycaster() = default;

    /// A graphic is added while it is enabled.
    virtual void AddGraphic(I3DGraphic& graphic) = 0;
    virtual void RemoveGraphic(I3DGraphic& graphic) = 0;
};

} // namespace Marovane::UI
