#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Marovane::Runner {

/// Something that the player can see now.
struct Sighting {
    std::string path; ///< Of its object.
    std::string text; ///< What it reads, if it is a label.
    Rect area;        ///< In pixels from the bottom left.
    Handle<GameObject> object;
    /// For a thing in the world, the point nearest its middle where a tap would reach it, past whoever stands
    /// before it; none where nothing of it shows to a tap.
    std::optional<Vec2> tapPoint;
};

/// The first visible thing that reads exactly so, or else whose object's path ends so. Of several, a
/// control that a tap would reach comes first: a button before a title of the same words.
std::optional<Sighting> FindOnScreen(std::string_view nameOrText);

/// Every visible thing that reads so or is called so, as the replies of a question: of these, only the controls
/// that a tap would reach, if there are any.
std::vector<Sighting> FindAllOnScreen(std::string_view nameOrText);

/// Whether a player would tap it now at that point of the window: always for what is part of no control, as a
/// person in the town or a line of text; for a part of a control, only while a tap there would reach it or a
/// control inside it first, which is at least half shown, on a screen that takes taps. A control that is itself
/// switched off may be tapped, to no effect. Otherwise `why` says what stands in the way.
bool WouldTakeATap(const Sighting& sighting, Vec2 point, std::string* why = nullptr);

/// The texts of all visible labels.
std::vector<std::string> VisibleTexts();

/// Whether something of that name is switched on, seen or not; none at all counts as off.
bool IsSwitchedOn(std::string_view name);

/// Whether something of that name is switched on with a renderer on at or below it, seen or not.
bool IsDrawn(std::string_view name);

} // namespace Marovane::Runner
