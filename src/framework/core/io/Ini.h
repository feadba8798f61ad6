#pragma once

#include "engine/base/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvex {

/// An INI file in memory: sections of keys and values, in the order in which they were added.
///
/// Entries before the first header belong to the unnamed section "". Nothing is trimmed around "=", and
/// there are no escapes and no trailing comments. A comment line is kept as an entry under ";" and its line
/// index, so that it survives a rewrite in place. Section names match in any letter case, and so do the keys
/// of a section that was read; a section made by WriteValue matches its keys exactly.
///
/// Mind the arguments: HasValue and RemoveValue take the section first, everything else the key.
class Ini {
public:
    /// Reads the file if it exists; one that does not gives no section at all, unless it is created.
    /// Throws std::system_error when the file cannot be read or created.
    Ini(Path file, bool createIfNeeded);

    /// From packaged text, which cannot be saved. `name` stands for it in messages.
    static Ini FromText(std::string_view text, std::string name = "INI text");

    /// The file's path, or the name given with the text.
    const std::string& Name() const { return name; }

    bool HasValue(std::string_view key) const { return HasValue("", key); }
    bool HasValue(std::string_view section, std::string_view key) const;

    void RemoveValue(std::string_view key) { RemoveValue("", key); }
    void RemoveValue(std::string_view section, std::string_view key);

    std::optional<std::string> TryGetValue(std::string_view key, std::string_view section = "") const;
    std::string GetValue(std::string_view key, std::string_view section, std::string_view fallback) const;
    std::string GetStringValue(std::string_view key, std::string_view section = "") const;

    /// Each throws std::invalid_argument, naming the file and the key, when the key is missing or its value
    /// is not of that type.
    bool GetBooleanValue(std::string_view key, std::string_view section = "") const;
    float GetFloatValue(std::string_view key, std::string_view section = "") const;

    /// An empty value is not saved, so writing one takes the key out of the file.
    void WriteValue(std::string_view key, std::string_view value) { WriteValue(key, "", value); }
    void WriteValue(std::string_view key, std::string_view section, std::string_view value);

    /// Comment keys included.
    std::vector<std::string> GetKeys(std::string_view section) const;

    /// All but the unnamed one.
    std::vector<std::string> GetSections() const;

    /// What Save writes.
    std::string ToText() const;

    /// Replaces the file whole or not at all, and throws when it cannot. Does nothing without a file.
    void Save() const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };

    struct Section {
        std::string name;
        bool ignoresCase = true;
        std::vector<Entry> entries;

        bool Matches(const Entry& entry, std::string_view key) const;
        void Set(std::string_view key, std::string_view value);
    };

    Ini() = default;

    void Parse(std::string_view text);
    void ParseEntry(Section& section, std::string_view line, int lineNumber) const;
    Section& OpenSection(std::string_view sectionName);
    const Section* FindSection(std::string_view sectionName) const;
    Section* FindSection(std::string_view sectionName);

    std::vector<Section> sections;
    Path file;
    std::string name;
};

} // namespace Tolvex
