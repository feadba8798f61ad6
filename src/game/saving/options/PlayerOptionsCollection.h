#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Marovane::Saving {

/// The value of a text option, as opposed to the text in which every option is stored.
struct OptionString {
    std::string value;

    bool operator==(const OptionString&) const = default;
};

enum class OptionType {
    None,    ///< There is no such key.
    Unknown, ///< Came from text and was never typed, so it can be read as any type.
    Integer,
    Float,
    Boolean,
    String,
};

/// How each type of option is stored. A text that does not parse reads as zero, not as the default.
template<typename T>
struct OptionFormat;

template<>
struct OptionFormat<int> {
    static constexpr OptionType Type = OptionType::Integer;
    static int Parse(std::string_view text);
    static std::string ToText(int value);
};

template<>
struct OptionFormat<float> {
    static constexpr OptionType Type = OptionType::Float;
    static float Parse(std::string_view text);
    static std::string ToText(float value);
};

template<>
struct OptionFormat<bool> {
    static constexpr OptionType Type = OptionType::Boolean;
    static bool Parse(std::string_view text);
    static std::string ToText(bool value) { return value ? "True" : "False"; }
};

template<>
struct OptionFormat<OptionString> {
    static constexpr OptionType Type = OptionType::String;
    static OptionString Parse(std::string_view text) { return {std::string(text)}; }
    static std::string ToText(const OptionString& text) { return text.value; }
};

template<typename T>
concept OptionData = requires { OptionFormat<T>::Type; };

/// Whether the text reads as a value of that type, rather than as the zero that OptionFormat falls back on.
bool IsReadableAs(OptionType type, std::string_view text);

struct OptionEntry {
    std::string key;
    OptionType type = OptionType::Unknown;
    std::string value;
};

/// The player's options as texts, in the order in which their keys first arrived. Keys match exactly.
class PlayerOptionsCollection {
public:
    /// Starts with every option of PlayerOptions.
    PlayerOptionsCollection();

    OptionType GetValueType(std::string_view key) const;

    /// Nothing for a missing key and for an option of another type.
    template<OptionData T>
    std::optional<T> TryGetValue(std::string_view key) const {
        const OptionEntry* entry = Find(key);
        if (!entry || (entry->type != OptionFormat<T>::Type && entry->type != OptionType::Unknown))
            return std::nullopt;

        return OptionFormat<T>::Parse(entry->value);
    }

    template<OptionData T>
    T GetValue(std::string_view key, T defaultValue) const {
        return TryGetValue<T>(key).value_or(defaultValue);
    }

    /// Replaces the option's type as well as its text.
    template<OptionData T>
    void SetValue(std::string_view key, const T& value) {
        OptionEntry& entry = FindOrAdd(key);
        entry.type = OptionFormat<T>::Type;
        entry.value = OptionFormat<T>::ToText(value);
    }

    /// Replaces the text alone; a new key is Unknown.
    void SetValue(std::string_view key, std::string_view text) { FindOrAdd(key).value = text; }

    /// The option's text, whatever its type; nothing for a missing key.
    std::optional<std::string_view> TextOf(std::string_view key) const {
        const OptionEntry* entry = Find(key);
        return entry ? std::optional<std::string_view>(entry->value) : std::nullopt;
    }

    std::span<const OptionEntry> EnumerateValues() const { return entries; }

    /// Copies the texts; the other collection keeps its types.
    void CopyTo(PlayerOptionsCollection& other) const;

private:
    const OptionEntry* Find(std::string_view key) const;
    OptionEntry& FindOrAdd(std::string_view key);

    std::vector<OptionEntry> entries;
};

} // namespace Marovane::Saving
