/*
 * Compares a binding's path with a control's path and alias, or with its usage when written in
 * braces, ignoring case.
 */
#include "engine/input/InputControl.h"

#include "engine/base/Text.h"

namespace Engine {

bool InputControl::Matches(std::string_view path) const {
    // Without this, an empty path would match a control that has no alias.
    if (path.empty())
        return false;
    if (path.starts_with('{') && path.ends_with('}'))
        return !layout.usage.empty() && EqualsIgnoringCase(layout.usage, path.substr(1, path.size() - 2));

    return EqualsIgnoringCase(layout.path, path) || EqualsIgnoringCase(layout.alias, path);
}

} // namespace Engine
