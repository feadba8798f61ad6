#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

/// Queries over the enabled colliders of all loaded scenes, as their transforms stand right now.
/// Main thread only. A query with a NaN or a zero direction in it finds nothing.
namespace Engine::Physics {

inline constexpr LayerMask allLayers = LayerMask::All();
inline constexpr LayerMask defaultRaycastLayers = allLayers.Without(Layers::ignoreRaycast);

enum class Triggers { Include, Ignore };

/// The nearest hit. A collider that the ray starts inside is not hit, nor is the back of a mesh.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity,
                                  LayerMask layerMask = defaultRaycastLayers,
                                  Triggers triggers = Triggers::Include);

/// The first thing that a sphere touches as it moves along the ray; `distance` is how far its centre got.
/// A collider that it overlaps at the start is not hit.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = infinity,
                                     LayerMask layerMask = defaultRaycastLayers,
                                     Triggers triggers = Triggers::Include);

/// Each fills `results` with the colliders that the volume overlaps, longest enabled first, as far as
/// there is room, and answers how many it wrote.
int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results,
                  LayerMask layerMask = allLayers, Triggers triggers = Triggers::Include);
int OverlapCapsule(const Vec3& pointA, const Vec3& pointB, float radius, std::span<Collider*> results,
                   LayerMask layerMask = allLayers, Triggers triggers = Triggers::Include);

} // namespace Engine::Physics
