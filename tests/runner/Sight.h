#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace Marovane::Runner {

/// Something that the player can see now.
struct Sighting {
    std::string path; ///< Of its object.
    std::string text; ///< What it reads, if it is a label.
    Rect area;        ///< In pixels from the bottom left.
};

/// The first visible thing that reads exactly so, or else whose object's path ends so. Of several, a
/// control that a tap would reach comes first: a button before a title of the same words.
std::optional<Sighting> FindOnScreen(std::string_view nameOrText);

/// The texts of all visible labels.
std::vector<std::string> VisibleTexts();

/// Whether something of that name is switched on, seen or not; none at all counts as off.
bool IsSwitchedOn(std::string_view name);

/// Whether something of that name is switched on with a renderer on at or below it, seen or not.
bool IsDrawn(std::string_view name);

} // namespace Marovane::Runner
