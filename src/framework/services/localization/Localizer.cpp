/*
 * Gives static access to the LocalizerService and has an answer ready for when there is none.
 * Plain calls go through Forward, while those with a fallback of their own test IsAvailable first.
 * The language lock lives in a Global outside the service, so it can be set before a service
 * exists.
 */
#include "framework/services/localization/Localizer.h"

namespace Tolvex::Services {
namespace {

struct LanguageLock {
    bool isFixed = false;
};

} // namespace

const LanguageCode& Localizer::ActiveLanguage() {
    // Static, because the function returns a reference that must outlive the call.
    static const LanguageCode none{"n/a"};
    return IsAvailable() ? Service()->ActiveLanguage() : none;
}

Ref<Font> Localizer::OverrideFont() {
    return Forward(&LocalizerService::OverrideFont);
}

bool Localizer::IsFixed() {
    return Global<LanguageLock>().isFixed;
}

void Localizer::SetIsFixed(bool isFixed) {
    Global<LanguageLock>().isFixed = isFixed;
}

OperationResult<> Localizer::ChangeLanguage(const LanguageCode& code) {
    // The lock counts only while there is a service. Without one, the call goes on to Forward,
    // which answers for the missing service.
    if (IsAvailable() && IsFixed())
        return OperationResult<>::Fail();

    return Forward(&LocalizerService::ChangeLanguage, code);
}

OperationResult<std::string> Localizer::LocalizeText(std::optional<std::string_view> id) {
    if (!IsAvailable())
        return IsAvailableFailure<std::string>();
    // Only an absent id is refused here. An empty string is still an id and goes on to the lookup.
    if (!id)
        return OperationResult<std::string>::Fail(ServiceResultCode::InvalidParameter);

    return Service()->LocalizeText(*id);
}

const std::string* Localizer::BaseText(std::string_view id) {
    // Null can mean either that there is no service or that the first language lacks the id.
    return IsAvailable() ? Service()->BaseText(id) : nullptr;
}

OperationResult<LanguageDetails> Localizer::GetLanguageDetails(const LanguageCode& code) {
    return Forward(&LocalizerService::GetLanguageDetails, code);
}

OperationResult<std::vector<LanguageCode>> Localizer::GetAvailableLanguages() {
    return Forward(&LocalizerService::GetAvailableLanguages);
}

void Localizer::RegisterLanguageChangeCallback(ILanguageChangedReceiver& receiver) {
    Forward(&LocalizerService::RegisterLanguageChangeCallback, receiver);
}

void Localizer::DeregisterLanguageChangeCallback(ILanguageChangedReceiver& receiver) {
    Forward(&LocalizerService::DeregisterLanguageChangeCallback, receiver);
}

} // namespace Tolvex::Services
