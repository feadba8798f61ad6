#pragma once

#include "framework/services/ServiceBase.h"

namespace Tolvex::Platform {

using namespace Services;

/// The base of the online services, most of whose calls only hand one request on to their provider.
class RelayService : public ServiceBase {
protected:
    using ServiceBase::ServiceBase;

    /// An operation that ends as the request does. Unless `guard` is Success it fails at once, with nothing asked.
    template<class Ask>
    auto Relay(ServiceResultCode guard, Ask ask) {
        return RelayAs(guard, ask, static_cast<decltype(ask())*>(nullptr));
    }

    /// The provider's own answer, unless `guard` is not Success.
    template<class Ask>
    static auto Answer(ServiceResultCode guard, Ask ask) {
        return guard == ServiceResultCode::Success ? ask() : decltype(ask())::Fail(guard);
    }

    /// A guard that asks only whether there is a provider.
    static ServiceResultCode CheckPresent(const IProvider* provider) {
        return provider ? ServiceResultCode::Success : ServiceResultCode::Disabled;
    }

    template<class T>
    Routine AwaitRequest(ServiceOperationPtr<T> operation, AsyncRequestPtr<T> request) {
        co_await request;
        if (!RequestResultCheck(*request, *operation))
            co_return;

        if constexpr (std::is_void_v<T>)
            operation->Finish();
        else
            operation->Finish(request->Result()->Data());
    }

private:
    template<class T, class Ask>
    AsyncOperationPtr<T> RelayAs(ServiceResultCode guard, Ask ask, AsyncRequestPtr<T>*) {
        if (guard != ServiceResultCode::Success)
            return FailedOp<T>(guard);
        return StartOperation(&RelayService::AwaitRequest<T>, ask());
    }
};

} // namespace Tolvex::Platform
