/*
 * Holds the texts of the active language and switches them on request. ChangeLanguage points the
 * map at the new code, has the provider fill it, takes the override font and then tells the
 * receivers, which read the new state back through Localizer. The language that the service came
 * up in is remembered, and its texts are kept apart once another language takes over, so that
 * BaseText can still answer. Receivers may register, leave or switch the language again while they
 * are being told.
 */
#include "framework/services/localization/LocalizerService.h"

#include "engine/base/Log.h"
#include "engine/base/TypeId.h"

#include <algorithm>

namespace Tolvex::Services {

LocalizerService::LocalizerService(IServiceMonitor& monitor, std::unique_ptr<ILocalizationProvider> provider,
                                   std::unique_ptr<ILocalizationMapProvider> localizationMap,
                                   const LanguageCode& defaultLanguage)
    : ServiceBase(monitor, "LocalizerService"),
      provider(std::move(provider)),
      localizationMap(std::move(localizationMap)) {
    // Without this-> the names would mean the constructor's parameters, which are null after the
    // moves above.
    Log::Info("Build LocalizerService with provider: {}, map: {}", TypeId::OfObject(*this->provider).Name(),
              TypeId::OfObject(*this->localizationMap).Name());

    if (!ChangeLanguage(defaultLanguage).IsValid()) {
        const std::vector<LanguageCode> available = GetAvailableLanguages().ValueOrDefault();
        if (!available.empty())
            ChangeLanguage(available.front());
    }
    // If neither attempt loaded, firstLanguage stays unset, and later switches do not count as
    // leaving it.
    if (isActiveLoaded) {
        firstLanguage = ActiveLanguage();
        isFirstActive = true;
    }
}

OperationResult<> LocalizerService::ChangeLanguage(const LanguageCode& code) {
    LogInfo("Switch Language " + code.code);

    // The base texts are read once, as the first language gives way to another, whether or not that loads.
    const bool isLeavingFirst = !firstLanguage.code.empty() && code.code != firstLanguage.code;
    if (isLeavingFirst && !firstTexts.CanPerformRequests()) {
        firstTexts.SwitchLanguage(firstLanguage);
        provider->LoadLanguage(firstLanguage, firstTexts);
    }

    // The map changes language before the load, so ActiveLanguage already gives the new code even
    // if the load then fails.
    localizationMap->SwitchLanguage(code);
    isActiveLoaded = provider->LoadLanguage(code, *localizationMap).IsValid();
    // Coming up in `en`, going to `sv` makes this false and going back to `en` makes it true
    // again. If that return to `en` fails to load, it stays false and BaseText uses firstTexts.
    isFirstActive = isActiveLoaded && !isLeavingFirst;
    if (!isActiveLoaded)
        return OperationResult<>::Fail();

    // Set before the receivers are told, because they ask for the font in their callbacks.
    overrideFont = provider->GetLanguageOverrideFont(code);
    NotifyReceivers();
    return OperationResult<>::Succeed();
}

OperationResult<std::string> LocalizerService::LocalizeText(std::string_view id) const {
    if (const std::string* text = localizationMap->TryGetLocalizedValue(id))
        return *text;

    return OperationResult<std::string>::Fail();
}

const std::string* LocalizerService::BaseText(std::string_view id) const {
    // While the first language is active, its texts are in the main map and firstTexts may not
    // have been read yet.
    if (isFirstActive)
        return localizationMap->TryGetLocalizedValue(id);
    return firstTexts.TryGetLocalizedValue(id);
}

OperationResult<LanguageDetails> LocalizerService::GetLanguageDetails(const LanguageCode& code) const {
    return provider->GetLanguageDetails(code);
}

OperationResult<std::vector<LanguageCode>> LocalizerService::GetAvailableLanguages() const {
    return provider->GetAvailableLanguages();
}

void LocalizerService::RegisterLanguageChangeCallback(ILanguageChangedReceiver& receiver) {
    // A receiver that is not a Component casts to null here, so NotifyReceivers drops its entry
    // without telling it.
    onLanguageChangedReceivers.push_back({dynamic_cast<Component*>(&receiver), &receiver});
}

void LocalizerService::DeregisterLanguageChangeCallback(ILanguageChangedReceiver& receiver) {
    // A registration left behind by a destroyed component may hold the same address.
    const auto found = std::ranges::find_if(onLanguageChangedReceivers, [&](const Registration& entry) {
        return entry.component && entry.receiver == &receiver;
    });
    if (found == onLanguageChangedReceivers.end())
        return;

    // A receiver that leaves during a switch must not make the walk step over its neighbour.
    if (static_cast<std::size_t>(found - onLanguageChangedReceivers.begin()) < nextReceiver)
        --nextReceiver;
    onLanguageChangedReceivers.erase(found);
}

void LocalizerService::NotifyReceivers() {
    std::erase_if(onLanguageChangedReceivers, [](const Registration& entry) { return !entry.component; });

    // By index, since receivers come and go while they are told.
    nextReceiver = 0;
    while (nextReceiver < onLanguageChangedReceivers.size()) {
        // A copy, since the callback may add or erase entries and so invalidate a reference into
        // the vector. A successful switch from inside a callback walks the whole list itself and
        // leaves nextReceiver at the end, which also ends this outer walk.
        const Registration entry = onLanguageChangedReceivers[nextReceiver++];
        if (entry.component && entry.component->IsEnabled())
            entry.receiver->OnLanguageChanged();
    }
}

} // namespace Tolvex::Services
