#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"

namespace Marovane::Galleries {

/// Marks where a visitor of the fixed gallery above it may stand.
class FixedGalleryIdlePoint final : public Component {
public:
    /// Inactive ones count.
    static std::vector<Vec3> GetPoints(GameObject& root);
};

/// Marks where a visitor of the popup gallery may stand, if the table is near.
class PopupGalleryIdlePoint final : public Component {
public:
    /// In the order of their creation. One that has no ground to walk on is left out, so that points may
    /// travel with the table.
    static std::vector<Vec3> GetPoints();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

struct IdlePointArea {
    bool isWhitelist = true;
    Vec3 position{0.0f};
    float sqrRadius = 0.0f;

    bool Admits(Vec3 point) const {
        const Vec3 offset = point - position;
        return (glm::dot(offset, offset) < sqrRadius) == isWhitelist;
    }
};

/// Keeps the visitors of the gallery above it within a sphere, or out of it.
class IdlePointAreaComponent : public Component {
public:
    float radius = 0.0f; ///< With 0 it holds every point.
    bool isWhitelist = true;

    static void Describe(TypeBuilder<IdlePointAreaComponent>& type);

    /// In the space of `root`.
    IdlePointArea ToArea(const Transform& root) const;

protected:
    virtual Vec3 Center() const { return GetTransform().Position(); }
};

/// The same about an actor, or about itself while there is none.
class IdlePointReferencedActorAreaComponent final : public IdlePointAreaComponent {
public:
    Ref<ActorDefinition> referencedActor;

    static void Describe(TypeBuilder<IdlePointReferencedActorAreaComponent>& type);

private:
    Vec3 Center() const override;
};

} // namespace Marovane::Galleries
