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

    explicit PelloryDataAttributionProvider(bool getConversionData = false)
        : getConversionData(getConversionData) {}

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    bool IsInitialized() const override { return !customerId.empty(); }

    void Initialize() override;
    void SendEvent(const std::string& eventName, const AttributionValues& eventValues) override;
    void SendPurchaseEvent(const ProductInfo& product) override;

    const std::vector<SentEvent>& Events() const { return events; }

    /// Kept for the kit, which registers no receiver for conversion data here.
    bool GetsConversionData() const { return getConversionData; }

private:
    bool getConversionData;
    std::string customerId;
    std::vector<SentEvent> events;
};

class PelloryModule final : public Services::ServiceModule {
public:
    bool isDebug = false; ///< Not read: the provider never runs in debug mode.
    bool getConversionData = false;

    static void Describe(TypeBuilder<PelloryModule>& type);

    void BuildServices(Services::IServiceBuilder& builder, Services::IServiceMonitor& monitor) const override;
};

} // namespace Tolvex::Platform
