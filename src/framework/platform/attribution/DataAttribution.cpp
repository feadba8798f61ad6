/*
 * Guards the calls to the attribution provider: each operation first checks its conditions and, if
 * one fails, returns that result without passing the call on. Initialize has to succeed before
 * purchases are forwarded.
 */
#include "framework/platform/attribution/DataAttribution.h"

namespace Tolvex::Platform {

using namespace Services;

OperationResult<> DataAttributionService::Initialize() {
    OperationResult<> result;
    if (StartConditional().RequireProviders(dataAttributionProvider).ReturnWithOperationResult(result))
        return result;

    dataAttributionProvider->Initialize();
    // The provider's Initialize returns nothing, so its state afterwards tells whether it worked.
    if (!dataAttributionProvider->IsInitialized())
        return ServiceResultCode::Failure;

    LogInfo("Initialized");
    return {};
}

OperationResult<> DataAttributionService::SendPurchaseEvent(const ProductInfo& product) {
    // Has its own null test, since the argument of Require is evaluated even when the provider is
    // missing.
    const bool isInitialized = dataAttributionProvider && dataAttributionProvider->IsInitialized();

    OperationResult<> result;
    if (StartConditional()
            .RequireProviders(dataAttributionProvider)
            .Require(isInitialized)
            .ReturnWithOperationResult(result))
        return result;

    dataAttributionProvider->SendPurchaseEvent(product);
    return {};
}

} // namespace Tolvex::Platform
