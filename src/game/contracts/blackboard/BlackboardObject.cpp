/*
 * Turns a failed typed read into an error unless the object holds nothing, in which case the read
 * falls back to null or T{}.
 */
#include "game/contracts/blackboard/BlackboardObject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Marovane {

void ThrowInvalidCast(std::string_view from, std::string_view to) {
    throw std::logic_error(fmt::format("Invalid cast from '{}' to '{}'.", from, to));
}

void BlackboardObject::RequireEmpty(std::string_view askedType) const {
    // ThrowInvalidCast does not return, so getting past both checks means that nothing is held.
    if (tracked)
        ThrowInvalidCast(TypeId::OfObject(*tracked).Name(), askedType);
    if (value)
        ThrowInvalidCast(valueType.Name(), askedType);
}

} // namespace Marovane
