#pragma once

#include <cstdint>

namespace Tolvex {

/// An identity for a value: each one that is made differs from all earlier ones, and its copies share it.
/// Unlike an address it is never reused, so a screen cannot mistake a new value for the one it replaced.
class SerialNumber {
public:
    SerialNumber();

    /// Never 0.
    std::uint32_t Hash() const { return number; }
    bool operator==(const SerialNumber&) const = default;

private:
    std::uint32_t number;
};

} // namespace Tolvex
