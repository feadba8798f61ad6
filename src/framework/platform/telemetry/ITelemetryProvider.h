/*
 * Defines what a telemetry backend offers: a session, events, and the player's consent, with each
 * call answered at once by an OperationResult.
 */
#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"

#include <map>
#include <string>
#include <variant>

namespace Tolvex::Platform {

using TelemetryData = std::map<std::string, std::variant<bool, int, float, std::string>>;

struct TelemetryEvent {
    std::string id;
    // A map, so a key occurs once and the keys are walked in sorted order.
    TelemetryData data{};
};

// Keeps "not asked" apart from "no": the first is {false, false}, the second {true, false}.
struct ConsentState {
    bool isKnown = false;            ///< The player has answered.
    bool hasExplicitConsent = false; ///< The answer was yes.

    bool operator==(const ConsentState&) const = default;
};

class ITelemetryProvider : public Services::IProvider {
public:
    virtual Services::OperationResult<> StartSession(const TelemetryData& keys) = 0;
    virtual Services::OperationResult<> EndSession() = 0;
    virtual Services::OperationResult<> RaiseEvent(const TelemetryEvent& event) = 0;

    virtual Services::OperationResult<ConsentState> HasConsent() = 0;
    virtual Services::OperationResult<> GiveConsent() = 0;
    virtual Services::OperationResult<> RevokeConsent() = 0;
};

} // namespace Tolvex::Platform
