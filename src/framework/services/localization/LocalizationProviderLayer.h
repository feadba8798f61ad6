/*
 * Forwards provider calls unchanged to the next link, so that a subclass overrides just the calls
 * it wants to alter. An override can do its own work and still call this class's version to reach
 * the rest of the chain, as RobberizedLocalizationProvider does in LoadLanguage. The next link is
 * set once, at construction.
 */
#pragma once

#include "framework/services/localization/ILocalizationProvider.h"

#include <memory>

namespace Tolvex::Services {

/// A link of the provider chain. It owns the rest of the chain and passes on whatever it does not override.
class LocalizationProviderLayer : public ILocalizationProvider {
public:
    bool IsServiceEnabled() const override { return fallback->IsServiceEnabled(); }
    bool CanPerformRequests() const override { return fallback->CanPerformRequests(); }

    OperationResult<LanguageDetails> GetLanguageDetails(const LanguageCode& code) const override {
        return fallback->GetLanguageDetails(code);
    }

    OperationResult<> LoadLanguage(const LanguageCode& code, ILocalizationMapProvider& destination) override {
        return fallback->LoadLanguage(code, destination);
    }

    Ref<Font> GetLanguageOverrideFont(const LanguageCode& code) override {
        return fallback->GetLanguageOverrideFont(code);
    }

    OperationResult<std::vector<LanguageCode>> GetAvailableLanguages() const override {
        return fallback->GetAvailableLanguages();
    }

protected:
    // The link must not be null: the forwarding methods dereference it unchecked.
    explicit LocalizationProviderLayer(std::unique_ptr<ILocalizationProvider> fallback)
        : fallback(std::move(fallback)) {}

private:
    std::unique_ptr<ILocalizationProvider> fallback;
};

} // namespace Tolvex::Services
