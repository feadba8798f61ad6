#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace Engine {

class CollisionBody;

/// A shape that rays, overlaps and triggers find while it is enabled. It follows its transform, and its
/// layer is its object's. It is pushed about only with a Rigidbody beside it.
class Collider : public Component {
public:
    /// Tells the ITriggerListeners on its object what overlaps it, and is no ground for navigation.
    bool isTrigger = false;

    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    virtual ColliderShape WorldShape() const = 0;
    Bounds WorldBounds() const;

    /// Against this collider alone, whatever its layer, and even while it is disabled.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// To be called when WorldShape has changed for another reason than a move.
    void Reshape() { shapedAt = 0; }

private:
    friend class CollisionWorld;

    /// Brings the body up to date, and answers whether that changed it.
    bool RefreshBody();

    std::unique_ptr<CollisionBody> body;
    std::uint32_t shapedAt = 0;    ///< The version of the transform.
    std::uint64_t enableOrder = 0; ///< 0 while it is not in the world.
};

/// For a component on the same object as a trigger collider. Called after the fixed step's components,
/// for every enabled collider of another object. One that is disabled while inside leaves; one that is
/// destroyed is just forgotten.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~ITriggerListener() = default;
};

} // namespace Engine
