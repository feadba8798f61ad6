/*
 * Answers position and path queries from the NavigationWorld's current mesh. Asking for it works
 * in pending changes first, so a query may cost a rebuild.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Global.h"
#include "engine/navigation/NavigationWorld.h"

namespace Engine::Navigation {

std::uint32_t AreaMask(std::string_view areaName) {
    const auto area = ParseEnum<NavArea>(areaName);
    // The same bit that a tile gives its polygons: an area of value 2 yields 4.
    return area ? 1u << static_cast<int>(*area) : 0;
}

std::optional<Vec3> SamplePosition(const Vec3& position, float maxDistance, std::uint32_t areaMask) {
    const auto nearest = Global<NavigationWorld>().CurrentMesh().Nearest(position, maxDistance, areaMask);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

bool CalculatePath(const Vec3& from, const Vec3& to, std::uint32_t areaMask, NavPath& path) {
    Global<NavigationWorld>().CurrentMesh().CalculatePath(from, to, areaMask, path);
    return path.status != NavPathStatus::Invalid;
}

} // namespace Engine::Navigation
