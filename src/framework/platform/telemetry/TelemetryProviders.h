#pragma once

#include "framework/platform/telemetry/ITelemetryProvider.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Platform {

/// Writes events into the game's own log, and only with consent: nothing leaves the machine.
/// The answer is kept in the preferences, and a refusal is for good. Its one session never ends.
class TavrinAnalyticsTelemetryProvider final : public ITelemetryProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    Services::OperationResult<> StartSession(const TelemetryData& keys) override;
    Services::OperationResult<> EndSession() override { return Services::ServiceResultCode::Failure; }
    Services::OperationResult<> RaiseEvent(const TelemetryEvent& event) override;

    Services::OperationResult<ConsentState> HasConsent() override;
    Services::OperationResult<> GiveConsent() override;
    Services::OperationResult<> RevokeConsent() override;

private:
    bool isInitialized = false;
};

/// For development: events go nowhere, and consent lasts for one run.
class FakeTelemetryProvider final : public ITelemetryProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    Services::OperationResult<> StartSession(const TelemetryData&) override { return {}; }
    Services::OperationResult<> EndSession() override { return {}; }
    Services::OperationResult<> RaiseEvent(const TelemetryEvent&) override { return {}; }

    Services::OperationResult<ConsentState> HasConsent() override { return consentState; }
    Services::OperationResult<> GiveConsent() override;
    Services::OperationResult<> RevokeConsent() override;

private:
    ConsentState consentState;
};

class TavrinTelemetryServiceModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

class FakeTelemetryServiceModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

} // namespace Tolvex::Platform
