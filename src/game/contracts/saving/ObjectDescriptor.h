#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Marovane {

/// The key under which an object is saved and found again.
struct ObjectDescriptor {
    std::uint16_t type = 0;
    std::uint32_t id = 0;

    /// Objects are saved, and therefore loaded, in the order of this key. It wraps, and an id above 65,535
    /// reaches into the next type's range; existing saves depend on that order.
    constexpr std::uint32_t CompareValue() const { return id + (std::uint32_t{type} << 16); }

    std::string ToString() const { return fmt::format("[t:{},i:{}]", type, id); }

    bool operator==(const ObjectDescriptor&) const = default;
};

/// The types and ids of the game's saved objects. Save files carry them, so they never change.
namespace MarshalUtil {

inline constexpr std::uint16_t TypeSystems = 5;
inline constexpr std::uint16_t TypeActor = 100; ///< With the actor's own id.
inline constexpr std::uint16_t TypeMisc = 1000;
inline constexpr std::uint16_t TypeUncategorized = 10000;

inline constexpr std::uint32_t IdFameTracker = 90;
inline constexpr std::uint32_t IdItemDatabase = 100;
inline constexpr std::uint32_t IdInventoryDictionary = 101;
inline constexpr std::uint32_t IdQuestTracker = 150;
inline constexpr std::uint32_t IdRegionTracker = 175;
inline constexpr std::uint32_t IdHomeTracker = 200;
inline constexpr std::uint32_t IdPopupGallery = 500;
inline constexpr std::uint32_t IdDemoShop = 750;
inline constexpr std::uint32_t IdStockpiles = 751;
inline constexpr std::uint32_t IdCanvasTracker = 1000;
inline constexpr std::uint32_t IdAvatarSelection = 1500;
inline constexpr std::uint32_t IdMainCamera = 100;
inline constexpr std::uint32_t IdSnapshot = 10000;

} // namespace MarshalUtil

} // namespace Marovane

template<>
struct std::hash<Marovane::ObjectDescriptor> {
    std::size_t operator()(Marovane::ObjectDescriptor descriptor) const noexcept {
        return std::size_t{descriptor.type} << 32 | descriptor.id;
    }
};
