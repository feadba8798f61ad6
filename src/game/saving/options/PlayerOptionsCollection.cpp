/*
 * Converts option values to text and back, and keeps the entries in a vector that is searched from
 * the front by key. An entry's type decides which reads it answers, while its text is parsed anew
 * on each read.
 */
#include "game/saving/options/PlayerOptionsCollection.h"

#include "framework/core/io/Parse.h"
#include "game/saving/options/PlayerOptions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Marovane::Saving {

int OptionFormat<int>::Parse(std::string_view text) {
    return ParseInt(text).value_or(0);
}

std::string OptionFormat<int>::ToText(int value) {
    return fmt::to_string(value);
}

namespace {

// Both Parse and IsReadableAs come through here, so they judge a comma alike: "0,5" is unreadable
// and reads as 0.
std::optional<float> ReadFloat(std::string_view text) {
    // Taken as a separator of thousands, the comma of "0,5" would make it five.
    if (text.find(',') != std::string_view::npos)
        return std::nullopt;

    return ParseFloat(text);
}

} // namespace

float OptionFormat<float>::Parse(std::string_view text) {
    return ReadFloat(text).value_or(0.0f);
}

std::string OptionFormat<float>::ToText(float value) {
    return fmt::to_string(value);
}

bool OptionFormat<bool>::Parse(std::string_view text) {
    return ParseBool(text).value_or(false);
}

bool IsReadableAs(OptionType type, std::string_view text) {
    switch (type) {
    case OptionType::Integer:
        return ParseInt(text).has_value();
    case OptionType::Float:
        return ReadFloat(text).has_value();
    case OptionType::Boolean:
        return ParseBool(text).has_value();
    // Text of a String option needs no parsing, and that of an Unknown one has no type to fail
    // against.
    default:
        return true;
    }
}

// With a service running, this starts from its live values, not from the defaults.
PlayerOptionsCollection::PlayerOptionsCollection() : entries(PlayerOptions::EnumerateOptions()) {}

OptionType PlayerOptionsCollection::GetValueType(std::string_view key) const {
    const OptionEntry* entry = Find(key);
    return entry ? entry->type : OptionType::None;
}

void PlayerOptionsCollection::CopyTo(PlayerOptionsCollection& other) const {
    // A std::string is no OptionData, so this picks the overload for text. Keys that the other
    // collection lacks are appended as Unknown, and those that only it has stay.
    for (const OptionEntry& entry : entries)
        other.SetValue(entry.key, entry.value);
}

const OptionEntry* PlayerOptionsCollection::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &OptionEntry::key);
    return found == entries.end() ? nullptr : &*found;
}

// The reference holds only until another key is added, since growing the vector may move its
// entries.
OptionEntry& PlayerOptionsCollection::FindOrAdd(std::string_view key) {
    const auto found = std::ranges::find(entries, key, &OptionEntry::key);
    if (found != entries.end())
        return *found;

    return entries.emplace_back(OptionEntry{std::string(key), OptionType::Unknown, {}});
}

} // namespace Marovane::Saving
