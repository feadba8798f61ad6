/*
 * Builds a tube along a curve between two points and hangs objects from it. Regenerate, run on
 * enable, takes both the mesh and `hangingPositions` from PointAt, so the objects sit on the
 * cable's centre line. OnStart creates the objects from those positions, so enabling must come
 * first, and a later Regenerate does not move the ones already hung. Without a mesh renderer
 * neither mesh nor positions are made.
 */
#include "game/world/props/HangingCable.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Marovane::World {

void HangingRopePoint::InstantiateObject() {
    if (!gObject)
        return;

    // Created inactive, so that it is not shown before its scale is set.
    GameObject& instance = gObject->Instantiate(
        {.parent = parent.Get(), .position = position, .rotation = FromEuler(rotation), .active = false});
    instance.GetTransform().SetLocalScale(Vec3(scale));
    copy = &instance;
    SetShowing(true);
}

void HangingRopePoint::SetShowing(bool showing) {
    if (copy)
        copy->SetActive(showing);
    // Stays false while there is no copy, even when showing is asked for.
    isShowing = showing && copy;
}

void HangingCable::Describe(TypeBuilder<HangingCable>& type) {
    type.Field("lengthResolution", &HangingCable::lengthResolution).Range(1, 1000);
    type.Field("circumferenceResolution", &HangingCable::circumferenceResolution).Range(3, 64);
    type.Field("thickness", &HangingCable::thickness);
    type.Field("shape", &HangingCable::shape);
    type.Field("heightMultiplier", &HangingCable::heightMultiplier);
    type.Field("sceneGUItarget1", &HangingCable::sceneGUItarget1);
    type.Field("sceneGUItarget2", &HangingCable::sceneGUItarget2);
    type.Field("hangingObject", &HangingCable::hangingObject);
    type.Field("hangingObjCount", &HangingCable::hangingObjCount).Range(0, 1000);
    type.Field("hangingObjectScale", &HangingCable::hangingObjectScale);
    type.Field("rotationOffset", &HangingCable::rotationOffset);
    type.Field("uTexScale", &HangingCable::uTexScale);
    type.Field("vTexScale", &HangingCable::vTexScale);
}

Curve HangingCable::DefaultShape() {
    return Curve(
        {{.time = 0.0f, .value = 0.0f}, {.time = 0.5f, .value = -1.0f}, {.time = 1.0f, .value = 0.0f}});
}

// A straight line plus a vertical offset. The default shape is 0 at both ends, which keeps the
// cable on its targets, and -1 at 0.5, which puts the middle `heightMultiplier` below the line.
Vec3 HangingCable::PointAt(float share) const {
    return sceneGUItarget1 + (sceneGUItarget2 - sceneGUItarget1) * share +
           Axis::up * shape.Evaluate(share) * heightMultiplier;
}

void HangingCable::OnEnable() {
    Regenerate();
}

void HangingCable::OnDisable() {
    if (auto* renderer = Owner().GetComponent<MeshRenderer>())
        renderer->SetSharedMesh(nullptr);
    mesh.reset();
}

void HangingCable::OnStart() {
    for (const Vec3& offset : hangingPositions) {
        HangingRopePoint& point = hung.emplace_back();
        point.position = GetTransform().Position() + offset;
        point.rotation = rotationOffset;
        point.scale = hangingObjectScale;
        point.gObject = hangingObject;
        point.parent = &Owner();
        point.InstantiateObject();
    }
}

void HangingCable::Regenerate() {
    auto* renderer = Owner().GetComponent<MeshRenderer>();
    if (!renderer)
        return;

    mesh = std::make_shared<Mesh>(BuildMesh());
    renderer->SetSharedMesh(mesh);

    hangingPositions.clear();
    if (hangingObjCount > 0 && hangingObject) {
        // Dividing by the count + 1 leaves the ends free: 3 objects hang at 0.25, 0.5 and 0.75.
        for (int j = 1; j <= hangingObjCount; ++j)
            hangingPositions.push_back(
                PointAt(static_cast<float>(j) / static_cast<float>(hangingObjCount + 1)));
    }

    // The offsets are along the world's axes.
    GetTransform().SetRotation(noRotation);
}

MeshData HangingCable::BuildMesh() const {
    const int rings = lengthResolution + 1;
    const int around = circumferenceResolution;

    std::vector<Vec3> centres;
    for (int i = 0; i < rings; ++i)
        centres.push_back(PointAt(static_cast<float>(i) / static_cast<float>(lengthResolution)));

    MeshData data;
    // The step is in whole degrees, so that 7 vertices make steps of 51.
    const int degreesPerStep = 360 / around;
    for (int i = 0; i < rings; ++i) {
        // The last ring has no successor and takes the direction of the segment before it. That
        // segment exists because `lengthResolution` is at least 1, which makes 2 rings.
        const Vec3 along = i + 1 < rings ? centres[i + 1] - centres[i] : centres[i] - centres[i - 1];
        const Quat orientation = LookRotation(along);
        for (int k = 0; k < around; ++k) {
            const float angle = glm::radians(static_cast<float>(k * degreesPerStep));
            // The circle has a radius of 1 before it is scaled, so `thickness` is the tube's
            // radius, not its diameter.
            data.positions.push_back(centres[i] +
                                     orientation * Vec3(std::cos(angle), std::sin(angle), 0.0f) * thickness);
            data.uvs.emplace_back(uTexScale * static_cast<float>(i) / static_cast<float>(lengthResolution),
                                  vTexScale * static_cast<float>(k) / static_cast<float>(around));
        }
    }

    const auto c = static_cast<std::uint32_t>(around);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(lengthResolution); ++i) {
        for (std::uint32_t k = 0; k < c; ++k) {
            // Vertex k of ring i. The last k closes the tube: with c = 3 and v = 2, v + 1 = 3 is
            // the first vertex of the next ring and v + 1 - c = 0 the first of this one. The
            // triangles are {5, 2, 3} and {0, 3, 2}, wound the same way as the others.
            const std::uint32_t v = i * c + k;
            if (k < c - 1)
                data.indices.insert(data.indices.end(), {v, v + c + 1, v + c, v, v + 1, v + c + 1});
            else
                data.indices.insert(data.indices.end(), {v + c, v, v + 1, v + 1 - c, v + 1, v});
        }
    }
    data.ComputeNormals();
    return data;
}

} // namespace Marovane::World
