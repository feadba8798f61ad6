#pragma once

#include "framework/services/localization/ILocalizationProvider.h"

#include <unordered_map>

namespace Tolvex::Services {

class DictionaryLocalizationMapProvider final : public ILocalizationMapProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return !map.empty(); }

    const LanguageCode& ActiveLanguage() const override { return activeLanguage; }
    const std::string* TryGetLocalizedValue(std::string_view id) const override;
    void SwitchLanguage(const LanguageCode& code) override;

    /// An id that is there already keeps its first text, with a warning.
    void Add(std::string id, std::string value) override;
    void Clear() { map.clear(); }

private:
    /// Lets a view be looked up without making a string of it.
    struct IdHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, IdHash, std::equal_to<>> map;
    LanguageCode activeLanguage;
};

/// Keeps no texts, so that everything shows its base value.
class NoWriteLocalizationMapProvider : public ILocalizationMapProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    const LanguageCode& ActiveLanguage() const override { return activeLanguage; }
    const std::string* TryGetLocalizedValue(std::string_view) const override { return nullptr; }
    void SwitchLanguage(const LanguageCode& code) override { activeLanguage = code; }
    void Add(std::string, std::string) override {}

private:
    LanguageCode activeLanguage;
};

} // namespace Tolvex::Services
