/*
 * Wraps a telemetry provider in a service and gives static access to it. The facade's calls name a
 * member of ITelemetryProvider and go through Ask, first its own and then the service's, so the
 * checks are made in one place and a further call takes one line.
 */
#pragma once

#include "framework/platform/telemetry/ITelemetryProvider.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

/// Named events, and the player's consent to them. Its session starts when it is built.
class TelemetryService final : public Services::ServiceBase {
public:
    TelemetryService(Services::IServiceMonitor& monitor, std::unique_ptr<ITelemetryProvider> provider)
        : ServiceBase(monitor, "TelemetryService"), provider(std::move(provider)) {
        // The result is not looked at, so the service gets built even if the session does not
        // start. With a provider that accepts a single start, a later BeginSession answers
        // Failure.
        Ask(&ITelemetryProvider::StartSession, TelemetryData());
    }

    /// Makes a call of the provider, if that can serve.
    template<class Answer, class... Parameters, class... Arguments>
    Answer Ask(Answer (ITelemetryProvider::*call)(Parameters...), const Arguments&... arguments) {
        // `refusal` starts out as a default Answer and is handed to the check, which can put the
        // reason in it.
        if (Answer refusal; !DoBasicChecks(provider.get(), refusal))
            return refusal;
        return (*provider.*call)(arguments...);
    }

private:
    std::unique_ptr<ITelemetryProvider> provider;
};

/// The facade of TelemetryService.
class Telemetry : public Services::StaticServiceAccessor<TelemetryService> {
    template<class Answer, class... Parameters, class... Arguments>
    static Answer Ask(Answer (ITelemetryProvider::*call)(Parameters...), const Arguments&... arguments) {
        // Answer is deduced from the member pointer, so a missing service gives the same type as
        // the real call and callers need not test for it.
        return IsAvailable() ? Service()->Ask(call, arguments...)
                             : Answer::Fail(Services::ServiceResultCode::Disabled);
    }

public:
    static auto BeginSession(const TelemetryData& keys = {}) {
        return Ask(&ITelemetryProvider::StartSession, keys);
    }
    static auto EndSession() { return Ask(&ITelemetryProvider::EndSession); }
    static auto RaiseEvent(const TelemetryEvent& event) {
        return Ask(&ITelemetryProvider::RaiseEvent, event);
    }

    static auto HasConsent() { return Ask(&ITelemetryProvider::HasConsent); }
    static auto GiveConsent() { return Ask(&ITelemetryProvider::GiveConsent); }
    static auto RevokeConsent() { return Ask(&ITelemetryProvider::RevokeConsent); }
};

} // namespace Tolvex::Platform
