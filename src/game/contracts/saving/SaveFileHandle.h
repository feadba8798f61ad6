#pragma once

#include <compare>

namespace Marovane {

/// Names a save slot.
struct SaveFileHandle {
    int path = 0; ///< The slot's index, from 0.

    auto operator<=>(const SaveFileHandle&) const = default;
};

} // namespace Marovane
