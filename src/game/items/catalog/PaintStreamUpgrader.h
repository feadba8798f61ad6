#pragma once

#include <cstdint>
#include <vector>

namespace Marovane::Items {

namespace PaintStreamUpgrader {

/// Brings a stored paint stream to the current version; one that is current or newer comes back as it is.
/// Throws MalformedData when a record of version 0 to 2 is cut short.
std::vector<std::uint8_t> Upgrade(std::uint32_t version, std::vector<std::uint8_t> stream);

} // namespace PaintStreamUpgrader

} // namespace Marovane::Items
