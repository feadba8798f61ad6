#pragma once

#include "engine/navigation/NavPath.h"

#include <optional>
#include <string_view>

/// Queries on the mesh of the enabled NavMeshSurfaces, as the enabled obstacles carve it. With no surface,
/// or a NaN in the question, they find nothing. Main thread only.
namespace Engine::Navigation {

/// The mask that admits only the NavArea of this name; 0 for any other name.
std::uint32_t AreaMask(std::string_view areaName);

/// The nearest point of the mesh.
std::optional<Vec3> SamplePosition(const Vec3& position, float maxDistance,
                                   std::uint32_t areaMask = allNavAreas);

/// Both ends must lie within one unit of the mesh. True for a complete or a partial path.
bool CalculatePath(const Vec3& from, const Vec3& to, std::uint32_t areaMask, NavPath& path);

} // namespace Engine::Navigation
