/*
 * Keeps values as text in a map by key, and lets the type of the `zero` that a caller passes to
 * Get decide how the text is read back. Set picks the text form from the type of the entry. Both
 * refuse objects before they touch the map, so a refused call changes nothing.
 */
#include "game/saving/files/MetadataBlackboard.h"

#include "framework/core/io/Parse.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Marovane::Saving {
namespace {

void RefuseObjects(const BlackboardEntry& entry) {
    if (std::holds_alternative<BlackboardObject>(entry))
        throw std::logic_error("A metadata blackboard holds no objects");
}

} // namespace

BlackboardEntry MetadataBlackboard::Get(int key, const BlackboardEntry& zero) {
    RefuseObjects(zero);

    const auto found = dictionary.find(key);
    // Only a missing key gives the caller's own `zero`. With a `zero` of 5, a stored "abc" reads
    // as 0, not as 5.
    if (found == dictionary.end())
        return zero;

    const std::string& text = found->second;
    if (std::holds_alternative<bool>(zero))
        return ParseBool(text).value_or(false);
    if (std::holds_alternative<int>(zero))
        return ParseInt(text).value_or(0);
    if (std::holds_alternative<float>(zero))
        return ParseFloat(text).value_or(0.0f);

    return BlackboardString(text);
}

// An entry that holds no value, such as a string that is not set, removes the key, and Get then
// answers `zero` again. A string that is set but has no characters is kept.
void MetadataBlackboard::Set(int key, BlackboardEntry entry) {
    RefuseObjects(entry);

    if (const auto* flag = std::get_if<bool>(&entry))
        dictionary[key] = *flag ? "True" : "False";
    else if (const auto* integer = std::get_if<int>(&entry))
        dictionary[key] = fmt::to_string(*integer);
    else if (const auto* number = std::get_if<float>(&entry))
        dictionary[key] = fmt::to_string(*number);
    else if (const auto* text = std::get_if<BlackboardString>(&entry); text && *text)
        dictionary[key] = **text;
    else
        dictionary.erase(key);
}

} // namespace Marovane::Saving
