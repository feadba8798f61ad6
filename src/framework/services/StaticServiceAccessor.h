#pragma once

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "framework/services/results/AsyncOperation.h"
#include "framework/services/results/DataFetchRequest.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tolvex::Services {

/// The base of a service's static facade, and the place where its one instance is found.
///
///     struct Weather : StaticServiceAccessor<WeatherService> {
///         static AsyncOperationPtr<float> Fetch(int day) { return Forward(&WeatherService::Fetch, day); }
///     };
template<class TService>
class StaticServiceAccessor {
public:
    static bool IsAvailable() { return Find() != nullptr; }

    /// Null, with an error in the log, while none is registered.
    static TService* Service() {
        TService* service = Find();
        if (!service)
            Log::Error("Service not initialized for StaticServiceAccessor");
        return service;
    }

    /// Registers the instance, in place of any earlier one. It lives until the game has shut down its scenes;
    /// services then end newest first.
    static TService& SetService(std::unique_ptr<TService> instance) {
        return *Global<Instances>().all.emplace_back(std::move(instance));
    }

    template<class T = void>
    static OperationResult<T> IsAvailableFailure() {
        return OperationResult<T>::Fail(ServiceResultCode::Disabled);
    }

    template<class T = void>
    static AsyncOperationPtr<T> IsAvailableFailureAsync() {
        return FailedOp<T>(ServiceResultCode::Disabled);
    }

    template<class T>
    static DataFetchRequest<T> IsAvailableDataFailure() {
        return DataFetchRequest<T>::CreateFail(ServiceResultCode::Disabled);
    }

protected:
    /// Calls the service. Without one, a result, an operation or a data request answers Disabled and any
    /// other type its empty value.
    template<class Method, class... Arguments>
    static auto Forward(Method method, Arguments&&... arguments) {
        using Answer = std::remove_cvref_t<std::invoke_result_t<Method, TService&, Arguments...>>;

        TService* service = Find();
        if (!service)
            return Unavailable(std::type_identity<Answer>());
        return std::invoke(method, *service, std::forward<Arguments>(arguments)...);
    }

private:
    /// The last is the current one. Those it replaced live on, since the monitor still refers to them.
    struct Instances {
        std::vector<std::unique_ptr<TService>> all;

        /// Empties the list first, so that a dying service is no longer found.
        ~Instances() { std::exchange(all, {}); }
    };

    static TService* Find() {
        const Instances* instances = FindGlobal<Instances>();
        return instances && !instances->all.empty() ? instances->all.back().get() : nullptr;
    }

    template<class T>
    static T Unavailable(std::type_identity<T>) {
        return T();
    }

    template<class T>
    static OperationResult<T> Unavailable(std::type_identity<OperationResult<T>>) {
        return IsAvailableFailure<T>();
    }

    template<class T>
    static AsyncOperationPtr<T> Unavailable(std::type_identity<AsyncOperationPtr<T>>) {
        return IsAvailableFailureAsync<T>();
    }

    template<class T>
    static DataFetchRequest<T> Unavailable(std::type_identity<DataFetchRequest<T>>) {
        return IsAvailableDataFailure<T>();
    }
};

} // namespace Tolvex::Services
