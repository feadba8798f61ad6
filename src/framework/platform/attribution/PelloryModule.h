#pragma once

#include "framework/platform/attribution/DataAttribution.h"

namespace Tolvex::Platform {

/// Keeps the customer id and the events in memory, and logs them. Nothing is sent, and no key is kept.
class PelloryDataAttributionProvider final : public IDataAttributionProvider {
public:
    struct SentEvent {
        std::string name;
        AttributionValues values;
    };

    /// The SHA-256 of the identifier, each byte in lower-case hexadecimal without its leading zero.
    static std::string CustomerIdOf(std::string_view deviceIdentifier);

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    bool IsInitialized() const override { return !customerId.empty(); }

    void Initialize() override;
    void SendEvent(const std::string& eventName, const AttributionValues& eventValues) override;
    void SendPurchaseEvent(const ProductInfo& product) override;

    const std::vector<SentEvent>& Events() const { return events; }

private:
    std::string customerId;
    std::vector<SentEvent> events;
};

class PelloryModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

} // namespace Tolvex::Platform
