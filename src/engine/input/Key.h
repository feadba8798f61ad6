#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Space, Enter, NumpadEnter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
};
// clang-format on

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::DownArrow) + 1;

/// The key's name in a binding path: "w", "7", "numpad7", "upArrow".
std::string_view KeyName(Key key);

/// The key of that name, in any letter case.
std::optional<Key> FindKey(std::string_view name);

} // namespace Engine
