#pragma once

#include "framework/services/ServiceBase.h"
#include "framework/services/startup/ServiceModule.h"

#include <string>
#include <vector>

namespace Tolvex::Platform {

struct ProductInfo {
    std::string id;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class IDataAttributionProvider : public Services::IProvider {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& eventName, const AttributionValues& eventValues) = 0;
    virtual void SendPurchaseEvent(const ProductInfo& product) = 0;
};

/// Tells its provider that the game was started on this device, and what was bought.
class DataAttributionService final : public Services::ServiceBase {
public:
    DataAttributionService(Services::IServiceMonitor& monitor,
                           std::unique_ptr<IDataAttributionProvider> provider)
        : ServiceBase(monitor, "DataAttributionService"), dataAttributionProvider(std::move(provider)) {}

    Services::OperationResult<> Initialize();

    /// Fails before Initialize.
    Services::OperationResult<> SendPurchaseEvent(const ProductInfo& product);

private:
    std::unique_ptr<IDataAttributionProvider> dataAttributionProvider;
};

/// The facade of DataAttributionService.
struct DataAttribution : Services::StaticServiceAccessor<DataAttributionService> {
    static auto Initialize() { return Forward(&DataAttributionService::Initialize); }
    static auto SendPurchaseEvent(const ProductInfo& product) {
        return Forward(&DataAttributionService::SendPurchaseEvent, product);
    }
};

/// Must run after the settings have been applied, since they hold the keys.
class DataAttributionInitializePostProcessAction final : public Services::ServiceBuilderPostprocessActions {
public:
    void Postprocess(Services::IServiceMonitor&) const override { DataAttribution::Initialize(); }
};

} // namespace Tolvex::Platform
