/*
 * Turns a known type tag into the zero value of that type, so that Type() gives the same tag back.
 */
#include "game/saving/marshalling/DataEntry.h"

namespace Marovane::Saving {

DataEntry DataEntry::ForTag(std::uint8_t tag) {
    switch (tag) {
    case TypeBool:
        return {false};
    case TypeByte:
        return {std::uint8_t{}};
    case TypeInt:
        return {std::int32_t{}};
    case TypeLong:
        return {std::int64_t{}};
    case TypeUInt:
        return {std::uint32_t{}};
    case TypeULong:
        return {std::uint64_t{}};
    case TypeFloat:
        return {0.0f};
    case TypeDouble:
        return {0.0};
    case TypeChar:
        return {u'\0'};
    case TypeString:
        return {std::string()};
    // Tag 0 and those above 10 end here, and Type() of the entry is then 0.
    default:
        return {};
    }
}

} // namespace Marovane::Saving
