#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Marovane {

namespace PaintStreamVersion {
inline constexpr int CurrentPaintStreamVersion = 4;
}

/// A painting as it is stored: the player's inputs, record after record (docs/formats.md).
/// Null for a canvas that was never edited.
///
/// An edit replaces the bytes and never changes them, so a replay in progress keeps the ones it began with.
using PaintStreamBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

inline PaintStreamBytes MakePaintStream(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

/// A missing stream reads as an empty one.
inline std::span<const std::uint8_t> BytesOf(const PaintStreamBytes& stream) {
    return stream ? std::span(*stream) : std::span<const std::uint8_t>();
}

} // namespace Marovane
