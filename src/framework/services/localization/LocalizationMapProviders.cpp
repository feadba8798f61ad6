/*
 * Keeps the active language's texts in a hash map that is emptied at each switch.
 */
#include "framework/services/localization/LocalizationMapProviders.h"

#include "engine/base/Log.h"

namespace Tolvex::Services {

const std::string* DictionaryLocalizationMapProvider::TryGetLocalizedValue(std::string_view id) const {
    const auto found = map.find(id);
    // Later calls to Add leave this pointer valid, since an unordered_map does not move its
    // elements when it grows; Clear ends it.
    return found == map.end() ? nullptr : &found->second;
}

void DictionaryLocalizationMapProvider::SwitchLanguage(const LanguageCode& code) {
    Clear();
    activeLanguage = code;
}

void DictionaryLocalizationMapProvider::Add(std::string id, std::string value) {
    const auto [entry, isNew] = map.try_emplace(std::move(id), std::move(value));
    if (!isNew)
        Log::Warning("Localization duplicate key: {}", entry->first);
}

} // namespace Tolvex::Services
