#pragma once

#include "engine/base/Curve.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Marovane::World {

/// One thing hung on a cable: the cable's own copy of the template, which alone is scaled, shown and hidden.
class HangingRopePoint {
public:
    Vec3 position{0.0f};
    Vec3 rotation{0.0f}; ///< Euler angles in degrees.
    float scale = 1.0f;
    Ref<Template> gObject;
    Handle<GameObject> parent;

    void InstantiateObject();
    void ShowObject() { SetShowing(true); }
    void HideObject() { SetShowing(false); }

    bool IsShowing() const { return isShowing; }
    GameObject* Copy() const { return copy.Get(); }

private:
    void SetShowing(bool showing);

    Handle<GameObject> copy;
    bool isShowing = false;
};

/// A tube that sags between two points, with things hung evenly along it, without one at either end. It is
/// laid out along the world's axes, and builds its mesh, for the MeshRenderer beside it, when enabled.
class HangingCable final : public Component {
public:
    int lengthResolution = 10;       ///< Segments along the cable.
    int circumferenceResolution = 6; ///< Vertices round each ring.
    float thickness = 0.04f;         ///< The tube's radius.
    Curve shape = DefaultShape();    ///< The sag over the length, from 0 to 1.
    float heightMultiplier = 1.0f;
    Vec3 sceneGUItarget1{3.0f, 0.0f, 0.0f}; ///< The ends, from the object's position.
    Vec3 sceneGUItarget2{-3.0f, 0.0f, 0.0f};
    Ref<Template> hangingObject;
    int hangingObjCount = 0;
    float hangingObjectScale = 1.0f;
    Vec3 rotationOffset{0.0f}; ///< Of each hung thing, in degrees.
    float uTexScale = 1.0f;    ///< Along the cable.
    float vTexScale = 1.0f;    ///< Round it.

    static void Describe(TypeBuilder<HangingCable>& type);

    /// Hangs a whole unit below the straight line at the middle.
    static Curve DefaultShape();

    /// The centre line at a share of the length, from the object's position.
    Vec3 PointAt(float share) const;

    const std::vector<Vec3>& HangingPositions() const { return hangingPositions; }
    std::vector<HangingRopePoint>& HungThings() { return hung; }
    const Mesh* CableMesh() const { return mesh.get(); }

    void Regenerate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    MeshData BuildMesh() const;

    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> hangingPositions;
    std::vector<HangingRopePoint> hung;
};

} // namespace Marovane::World
