/*
 * Answers the version from MAROVANE_VERSION, so callers need only the header.
 */
#include "engine/base/Product.h"

namespace Engine {

std::string_view Product::Version() {
    return MAROVANE_VERSION;
}

} // namespace Engine
