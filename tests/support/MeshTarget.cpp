/*
 * Casts rays at one mesh, going from its stored bounds to a RayWorld that is kept for later casts.
 */
#include "support/MeshTarget.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/RayWorld.h"

namespace Marovane {

MeshTarget::MeshTarget(const MeshRenderer& renderer) : renderer(&renderer), bounds(renderer.WorldBounds()) {}

// Defaulted here, where RayWorld is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
MeshTarget::MeshTarget(MeshTarget&&) noexcept = default;
MeshTarget& MeshTarget::operator=(MeshTarget&&) noexcept = default;
MeshTarget::~MeshTarget() = default;

std::optional<float> MeshTarget::Cast(const Ray& ray, float within) {
    const std::optional<float> enters = bounds.Entry(ray);
    if (!enters || *enters > within)
        return std::nullopt;

    if (!world) {
        world = std::make_unique<RayWorld>();
        world->SetTarget(renderer->ModelMatrix(), renderer->SharedMesh());
    }
    const auto hit = world->Raycast(ray, within);
    if (!hit)
        return std::nullopt;
    return hit->distance;
}

} // namespace Marovane
