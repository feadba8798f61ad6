#include "framework/platform/telemetry/TelemetryProviders.h"

#include "engine/base/Log.h"
#include "engine/os/Preferences.h"
#include "framework/platform/telemetry/Telemetry.h"

namespace Tolvex::Platform {

using namespace Services;

namespace {

constexpr std::string_view consentKey = "TELEMETRY_CONSENT";
constexpr int notAsked = 0;
constexpr int given = 1;
constexpr int revoked = -1;

template<class Provider>
void BuildOver(IServiceBuilder& builder, IServiceMonitor& monitor) {
    builder.Build<TelemetryService>(
        std::make_unique<TelemetryService>(monitor, std::make_unique<Provider>()));
}

} // namespace

OperationResult<> TavrinAnalyticsTelemetryProvider::StartSession(const TelemetryData&) {
    if (std::exchange(isInitialized, true))
        return ServiceResultCode::Failure;
    return {};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::RaiseEvent(const TelemetryEvent& event) {
    if (!isInitialized)
        return ServiceResultCode::Failure;
    if (Preferences::GetInt(consentKey) != given)
        return {};

    std::string line = event.id;
    for (const auto& [key, value] : event.data)
        line += std::visit([&](const auto& held) { return fmt::format(" {}={}", key, held); }, value);

    Log::Info("[Analytics] {}", line);
    return {};
}

OperationResult<ConsentState> TavrinAnalyticsTelemetryProvider::HasConsent() {
    if (!isInitialized)
        return OperationResult<ConsentState>::Fail();

    const int answer = Preferences::GetInt(consentKey);
    return ConsentState{.isKnown = answer != notAsked, .hasExplicitConsent = answer == given};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::GiveConsent() {
    if (!isInitialized || Preferences::GetInt(consentKey) == revoked)
        return ServiceResultCode::Failure;

    Preferences::SetInt(consentKey, given);
    return {};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::RevokeConsent() {
    if (!isInitialized)
        return ServiceResultCode::Failure;

    Preferences::SetInt(consentKey, revoked);
    return {};
}

OperationResult<> FakeTelemetryProvider::GiveConsent() {
    consentState = {.isKnown = true, .hasExplicitConsent = true};
    return {};
}

OperationResult<> FakeTelemetryProvider::RevokeConsent() {
    if (consentState.isKnown)
        return ServiceResultCode::Failure;

    consentState = {.isKnown = true, .hasExplicitConsent = false};
    return {};
}

void TavrinTelemetryServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    BuildOver<TavrinAnalyticsTelemetryProvider>(builder, monitor);
}

void FakeTelemetryServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    BuildOver<FakeTelemetryProvider>(builder, monitor);
}

} // namespace Tolvex::Platform
