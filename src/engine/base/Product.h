#pragma once

#include <string_view>

namespace Engine::Product {

inline constexpr std::string_view name = "Marovane";
inline constexpr std::string_view company = "Tolvex";

/// Names the program's folders, its window class and its desktop entry.
inline constexpr std::string_view identifier = "marovane";

std::string_view Version();

} // namespace Engine::Product
