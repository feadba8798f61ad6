/*
 * Implements two telemetry providers and the modules that build the service over one of them. The
 * first keeps the consent in the preferences, and writes events to the log and to a file while
 * that consent is given. It needs StartSession before its other calls, which the service's
 * constructor takes care of. The fake one keeps its consent in a member.
 */
#include "framework/platform/telemetry/TelemetryProviders.h"

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/os/Preferences.h"
#include "framework/core/io/PathUtil.h"
#include "framework/platform/telemetry/Telemetry.h"

#include <nlohmann/json.hpp>

namespace Tolvex::Platform {

using namespace Services;

namespace {

// Stores one of the three numbers below. notAsked is not written by the code here, so it stands
// for a key that has not been set.
constexpr std::string_view consentKey = "TELEMETRY_CONSENT";
constexpr int notAsked = 0;
constexpr int given = 1;
constexpr int revoked = -1;

/// Adds the event to the end of the record as one line of JSON.
std::error_code Record(const TelemetryEvent& event) {
    // Made an object from the start, since a default json value is null and an event without data
    // would be written as such.
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : event.data)
        std::visit([&](const auto& held) { data[key] = held; }, value);

    const Path file = PathUtil::GetAbsolutePath("%persistentData%/telemetry.jsonl");
    // The folder has to exist before the file in it is opened.
    if (const std::error_code error = Files().CreateFolders(file.parent_path()))
        return error;

    auto opened = Files().Open(file, FileMode::Append, FileAccess::Write);
    if (!opened)
        return opened.Error();

    // An event "start" with level 3 becomes {"data":{"level":3},"event":"start"}. Without an
    // indent dump writes no line breaks, and it escapes those inside strings, so each event stays
    // on one line.
    const std::string line = nlohmann::json{{"event", event.id}, {"data", data}}.dump() + "\n";
    const std::error_code written = (*opened)->Write(AsBytes(line));
    // Closes after a failed write as well. The write's error is the one reported if both fail, as
    // it came first.
    const std::error_code closed = (*opened)->Close();
    return written ? written : closed;
}

template<class Provider>
void BuildOver(IServiceBuilder& builder, IServiceMonitor& monitor) {
    builder.Build<TelemetryService>(
        std::make_unique<TelemetryService>(monitor, std::make_unique<Provider>()));
}

} // namespace

OperationResult<> TavrinAnalyticsTelemetryProvider::StartSession(const TelemetryData&) {
    // std::exchange sets the flag and gives its old value: the first call sees false and succeeds,
    // a second sees true and fails.
    if (std::exchange(isInitialized, true))
        return ServiceResultCode::Failure;
    return {};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::RaiseEvent(const TelemetryEvent& event) {
    if (!isInitialized)
        return ServiceResultCode::Failure;
    // Without consent the event is dropped and the call still succeeds, so callers need not ask
    // for consent first. This holds for a player who has not answered as well as for one who
    // refused.
    if (Preferences::GetInt(consentKey) != given)
        return {};

    std::string line = event.id;
    for (const auto& [key, value] : event.data)
        line += std::visit([&](const auto& held) { return fmt::format(" {}={}", key, held); }, value);

    // Logged before the file is written, so the event is in the log even when recording fails. An
    // event "start" with level 3 reads "start level=3".
    Log::Info("[Analytics] {}", line);
    if (const std::error_code error = Record(event)) {
        Log::Error("Could not record the event {}: {}", event.id, error.message());
        return ServiceResultCode::Failure;
    }
    return {};
}

OperationResult<ConsentState> TavrinAnalyticsTelemetryProvider::HasConsent() {
    if (!isInitialized)
        return OperationResult<ConsentState>::Fail();

    const int answer = Preferences::GetInt(consentKey);
    // A stored 1 gives known and consenting, -1 known and not consenting, and 0 neither.
    return ConsentState{.isKnown = answer != notAsked, .hasExplicitConsent = answer == given};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::GiveConsent() {
    // Once revoked, consent cannot be given again through this call, since the stored value stays
    // as it is.
    if (!isInitialized || Preferences::GetInt(consentKey) == revoked)
        return ServiceResultCode::Failure;

    Preferences::SetInt(consentKey, given);
    return {};
}

OperationResult<> TavrinAnalyticsTelemetryProvider::RevokeConsent() {
    if (!isInitialized)
        return ServiceResultCode::Failure;

    // Also allowed before the player has answered. RaiseEvent reads this value each time, so the
    // next event is already dropped.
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
    // The service's constructor starts the session, so that has been tried before the builder
    // receives the service.
    BuildOver<TavrinAnalyticsTelemetryProvider>(builder, monitor);
}

void FakeTelemetryServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    BuildOver<FakeTelemetryProvider>(builder, monitor);
}

} // namespace Tolvex::Platform
