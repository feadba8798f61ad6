/*
 * Text becomes an ordered list of sections with ordered entries, and ToText walks the same lists
 * to write it back, so a rewrite keeps the order of what was read. Parse sends each line to a
 * comment entry, a new section or ParseEntry, while the getters all end in TryGetValue.
 * FindSection decides which section a name means, and Section::Matches which key. Changes stay in
 * memory until Save is called. The name serves only for messages and plays no part in saving.
 */
#include "framework/core/io/Ini.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "framework/core/io/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolvex {

// The parameter has already been moved from when the name is built, hence this->file. This relies
// on the member file being declared before name, as members are initialised in that order.
Ini::Ini(Path file, bool createIfNeeded) : file(std::move(file)), name(this->file.string()) {
    const auto text = Files().ReadText(this->file);
    if (text) {
        Parse(*text);
    } else if (!text.IsNotFound()) {
        // Only a missing file may pass for an empty one. Going on after any other failure would
        // let a later Save replace contents that were never read.
        throw std::system_error(text.Error(), "Cannot read " + name);
    } else if (createIfNeeded) {
        // The unnamed section has no header, so the file that Save creates here is empty.
        OpenSection("");
        Save();
    }
}

Ini Ini::FromText(std::string_view text, std::string name) {
    Ini ini;
    // Needed before Parse, whose warnings quote the name. The path stays empty, which is what
    // makes Save do nothing.
    ini.name = std::move(name);
    ini.Parse(text);
    return ini;
}

// A key with an empty value counts as present, though ToText would leave it out.
bool Ini::HasValue(std::string_view section, std::string_view key) const {
    return TryGetValue(key, section).has_value();
}

void Ini::RemoveValue(std::string_view section, std::string_view key) {
    if (Section* found = FindSection(section))
        std::erase_if(found->entries, [&](const Entry& entry) { return found->Matches(entry, key); });
}

std::optional<std::string> Ini::TryGetValue(std::string_view key, std::string_view section) const {
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;

    for (const Entry& entry : found->entries) {
        if (found->Matches(entry, key))
            return entry.value;
    }
    return std::nullopt;
}

// The fallback stands in for a missing key only: after "a=" has been read, the value of "a" is ""
// and not the fallback.
std::string Ini::GetValue(std::string_view key, std::string_view section, std::string_view fallback) const {
    return TryGetValue(key, section).value_or(std::string(fallback));
}

std::string Ini::GetStringValue(std::string_view key, std::string_view section) const {
    return GetValue(key, section, "");
}

bool Ini::GetBooleanValue(std::string_view key, std::string_view section) const {
    const std::string text = GetStringValue(key, section);
    // A missing key arrives here as "", which is neither word, so it ends in the same exception
    // with '' as the value.
    if (const auto value = ParseBool(text))
        return *value;

    throw std::invalid_argument(fmt::format("{}: {} must be true or false, not '{}'", name, key, text));
}

float Ini::GetFloatValue(std::string_view key, std::string_view section) const {
    const std::string text = GetStringValue(key, section);
    if (const auto value = ParseFloat(text))
        return *value;

    throw std::invalid_argument(fmt::format("{}: {} must be a number, not '{}'", name, key, text));
}

void Ini::WriteValue(std::string_view key, std::string_view section, std::string_view value) {
    Section* found = FindSection(section);
    if (!found) {
        found = &OpenSection(section);
        // Has to come before Set, which compares keys by this flag. In such a section "Speed" and
        // "speed" are two entries; a section that already existed keeps the flag it had.
        found->ignoresCase = false;
    }
    found->Set(key, value);
}

std::vector<std::string> Ini::GetKeys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        for (const Entry& entry : found->entries)
            keys.push_back(entry.key);
    }
    return keys;
}

std::vector<std::string> Ini::GetSections() const {
    std::vector<std::string> names;
    for (const Section& section : sections) {
        if (!section.name.empty())
            names.push_back(section.name);
    }
    return names;
}

std::string Ini::ToText() const {
    std::string text;
    for (const Section& section : sections) {
        if (!section.name.empty())
            text += fmt::format("[{}]\n", section.name);

        for (const auto& [key, value] : section.entries) {
            // Drops lines of blanks, malformed lines and keys without a value. A named section
            // keeps its header even if nothing is left under it.
            if (key.empty() || value.empty())
                continue;
            // The value of a comment entry is the whole line with its semicolon, so its made-up
            // key must not be written.
            text += key.starts_with(';') ? fmt::format("{}\n", value) : fmt::format("{}={}\n", key, value);
        }
    }
    return text;
}

void Ini::Save() const {
    if (file.empty())
        return;

    if (const std::error_code error = Files().WriteAtomically(file, AsBytes(ToText())))
        throw std::system_error(error, "Cannot write " + name);
}

void Ini::Parse(std::string_view text) {
    // Gives entries before the first header a place to go. Opening a section can move the others
    // in memory, so this pointer must be replaced by each result of OpenSection and not kept
    // across a call.
    Section* current = &OpenSection("");
    int index = 0; // Counts only the lines that hold something, if only blanks.

    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view piece = text.substr(0, text.find('\n'));
        // The extra 1 removes the line break, and the minimum covers a last line without one. For
        // "a=1\nb=2" the first pass removes 4 characters and the second min(4, 3) = 3.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // Empty lines are not kept, so they disappear on a rewrite, but they still count in
        // lineNumber so that warnings point at the right place.
        if (piece.empty())
            continue;

        const std::string_view line = Trim(piece);
        // The index makes comment keys unique: ";x", "a=1", ";y" store the comments under ";0" and
        // ";2". The header test comes before ParseEntry, so "[a=b]" is a section. A line that
        // passes it has at least two characters, so size - 2 cannot wrap around.
        if (line.empty() || line.starts_with(';'))
            current->entries.push_back({fmt::format(";{}", index), std::string(line)});
        else if (line.starts_with('[') && line.ends_with(']'))
            current = &OpenSection(line.substr(1, line.size() - 2));
        else
            ParseEntry(*current, line, lineNumber);
        ++index;
    }
}

// A malformed line is stored all the same: "speed" becomes a key with an empty value, and "=5" an
// empty key with the value "5". Only the first "=" divides, so "a=b=c" gives "a" the value "b=c".
void Ini::ParseEntry(Section& section, std::string_view line, int lineNumber) const {
    const std::size_t equals = line.find('=');
    const bool hasEquals = equals != std::string_view::npos;
    if (!hasEquals || equals == 0)
        Log::Warning("{}:{}: expected key=value, [section] or ;comment, not '{}'", name, lineNumber, line);

    section.Set(line.substr(0, equals), hasEquals ? line.substr(equals + 1) : "");
}

/// A section of that name that exists already keeps its place and loses its entries.
Ini::Section& Ini::OpenSection(std::string_view sectionName) {
    if (Section* existing = FindSection(sectionName)) {
        // When Parse meets the same header twice, only the entries under the later one remain.
        existing->entries.clear();
        return *existing;
    }

    // Having no header, the unnamed section would be read back as part of any section written before it.
    const auto place = sectionName.empty() ? sections.begin() : sections.end();
    // The flag ignoresCase keeps its default of true here. The reference holds only until the next
    // section is inserted.
    return *sections.insert(place, {.name = std::string(sectionName), .entries = {}});
}

const Ini::Section* Ini::FindSection(std::string_view sectionName) const {
    const auto found = std::ranges::find_if(
        sections, [&](const Section& section) { return EqualsIgnoringCase(section.name, sectionName); });
    return found == sections.end() ? nullptr : &*found;
}

Ini::Section* Ini::FindSection(std::string_view sectionName) {
    // The cast takes away only the const that as_const added, since this overload runs on an Ini
    // that is not const.
    return const_cast<Section*>(std::as_const(*this).FindSection(sectionName));
}

bool Ini::Section::Matches(const Entry& entry, std::string_view key) const {
    return ignoresCase ? EqualsIgnoringCase(entry.key, key) : entry.key == key;
}

// A repeated key takes the later value but keeps its first place and spelling: where case is
// ignored, setting "speed" to 2 over "Speed=1" gives "Speed=2".
void Ini::Section::Set(std::string_view key, std::string_view value) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return Matches(entry, key); });
    if (found != entries.end())
        found->value = value;
    else
        entries.push_back({std::string(key), std::string(value)});
}

} // namespace Tolvex
