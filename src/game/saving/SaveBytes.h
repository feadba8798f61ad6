#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Marovane::Saving {

/// A whole saved game, exactly as it lies in its slot.
using SaveBytes = std::vector<std::uint8_t>;

/// Shared between the caller and a worker, either of which may be the last to need it.
using SaveBytesPtr = std::shared_ptr<SaveBytes>;

} // namespace Marovane::Saving
