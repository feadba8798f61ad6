/*
 * Keeps attribution events in memory and logs them, for a customer named by a hash of the device
 * identifier. A purchase becomes an ordinary event with three named values, so it takes the same
 * path as any other event. The module wraps the provider in a DataAttributionService.
 */
#include "framework/platform/attribution/PelloryModule.h"

#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "engine/os/Application.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/services/settings/Settings.h"

namespace Tolvex::Platform {

using namespace Services;

// Depends on nothing but the device identifier, so the same identifier gives the same customer in
// each run.
std::string PelloryDataAttributionProvider::CustomerIdOf(std::string_view deviceIdentifier) {
    std::string id;
    for (const std::uint8_t byte : Sha256(AsBytes(deviceIdentifier)))
        id += fmt::format("{:x}", byte);

    return id;
}

void PelloryDataAttributionProvider::Initialize() {
    customerId = CustomerIdOf(Application::DeviceIdentifier());

    // The keys are settings, which are loaded only after the modules have been built.
    const bool hasKeys = !Settings::Attribution::DevKey.empty() && !Settings::Attribution::AppID.empty();
    // Missing keys do not stop the start; they only change this line, which tells whether both are
    // there without printing them.
    Log::Info("[Attribution] Started for customer {}, {} keys.", customerId, hasKeys ? "with" : "without");
}

void PelloryDataAttributionProvider::SendEvent(const std::string& eventName,
                                               const AttributionValues& eventValues) {
    events.push_back({eventName, eventValues});

    // A purchase of "gems" at 4.99 EUR is logged as: af_purchase af_currency=EUR af_revenue=4.99
    // af_content_id=gems.
    std::string line = eventName;
    for (const auto& [name, value] : eventValues)
        line += fmt::format(" {}={}", name, value);

    Log::Info("[Attribution] {}", line);
}

void PelloryDataAttributionProvider::SendPurchaseEvent(const ProductInfo& product) {
    SendEvent("af_purchase", {{"af_currency", product.isoCurrencyCode},
                              {"af_revenue", fmt::to_string(product.localizedPrice)},
                              {"af_content_id", product.id}});
}

void PelloryModule::Describe(TypeBuilder<PelloryModule>& type) {
    type.Field("isDebug", &PelloryModule::isDebug);
    type.Field("getConversionData", &PelloryModule::getConversionData);
}

// The provider is created but not started here, because the settings with its keys are loaded
// later; DataAttribution::Initialize starts it.
void PelloryModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    builder.Build<DataAttributionService>(std::make_unique<DataAttributionService>(
        monitor, std::make_unique<PelloryDataAttributionProvider>(getConversionData)));
}

} // namespace Tolvex::Platform
