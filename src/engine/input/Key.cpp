/*
 * Translates between keys and their names in binding paths through one table, indexed by the value
 * of Key. A new key needs its name at the same position: the static_assert catches a wrong count,
 * but not a wrong order.
 */
#include "engine/input/Key.h"

#include "engine/base/Text.h"

#include <iterator>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view keyNames[] = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4",
    "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "space", "enter", "numpadEnter", "escape", "tab", "backspace", "delete", "insert", "home", "end",
    "pageUp", "pageDown", "leftArrow", "rightArrow", "upArrow", "downArrow",
};
// clang-format on
static_assert(std::size(keyNames) == keyCount);

} // namespace

std::string_view KeyName(Key key) {
    return keyNames[static_cast<std::size_t>(key)];
}

// Searches from the front, so "W" matches "w" at index 23, which is Key::W. "none" yields
// Key::None, not an empty result.
std::optional<Key> FindKey(std::string_view name) {
    for (std::size_t index = 0; index < keyCount; ++index) {
        if (EqualsIgnoringCase(keyNames[index], name))
            return static_cast<Key>(index);
    }
    return std::nullopt;
}

} // namespace Engine
