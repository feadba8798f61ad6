#pragma once

#include "engine/base/Handle.h"
#include "framework/services/IProvider.h"
#include "framework/services/IServiceMonitor.h"
#include "framework/services/results/AsyncOperation.h"
#include "framework/services/results/DataFetchRequest.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Tolvex::Services {

/// The base of every framework service: guard checks, long operations and tagged log lines.
///
/// A long call names its conditions and its routine, which gets the operation first and must end it:
///
///     AsyncOperationPtr<float> WeatherService::Fetch(int day) {
///         return StartConditional().RequireProviders(sky).StartOperation(&WeatherService::RunFetch, day);
///     }
///
///     Routine WeatherService::RunFetch(ServiceOperationPtr<float> operation, int day) {
///         const auto request = sky->Measure(day);
///         co_await request;
///         if (RequestResultCheck(*request, *operation))
///             operation->Finish(request->Result()->Data());
///     }
class ServiceBase : public IMonitorable {
public:
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    std::string_view Name() const final { return name; }
    int ActiveOperations() const final { return *activeOperations; }

protected:
    /// A chain of guard checks. After the first that fails, the others are not asked.
    class [[nodiscard]] Pipe {
    public:
        /// Disabled unless all are present and enabled, else AccessDenied unless all can perform requests.
        Pipe RequireProviders(std::span<const IProvider* const> providers) const;

        /// Takes plain or smart pointers, which may be null.
        template<class... Pointers>
            requires(requires(const Pointers& pointer) { pointer->IsServiceEnabled(); } && ...)
        Pipe RequireProviders(const Pointers&... providers) const {
            return RequireProviders(std::initializer_list<const IProvider*>{std::to_address(providers)...});
        }

        /// Disabled unless all are present and enabled.
        template<class... Pointers>
        Pipe RequireProvidersEnabled(const Pointers&... providers) const {
            return RequireEnabled(std::initializer_list<const IProvider*>{std::to_address(providers)...});
        }

        /// Failure, with a line in the log, unless the condition holds.
        Pipe Require(bool condition) const;

        ServiceResultCode Code() const { return code; }

        /// Each writes the chain's code into `result`, and returns true when the caller must return it.
        template<class T>
        bool ReturnWithOperationResult(OperationResult<T>& result) const {
            result = OperationResult<T>::Fail(code);
            return HasFailed();
        }

        template<class T>
        bool ReturnWithDataFetchResult(DataFetchRequest<T>& result) const {
            result = DataFetchRequest<T>::CreateFail(code);
            return HasFailed();
        }

        /// Starts a member routine of the service, whose first step runs within this call. When a check has
        /// failed, nothing starts and the operation has already ended with that code.
        template<class Service, class T, class... Parameters, class... Arguments>
        ServiceOperationPtr<T> StartOperation(Routine (Service::*routine)(ServiceOperationPtr<T>,
                                                                          Parameters...),
                                              Arguments&&... arguments) const {
            static_assert(!(std::is_reference_v<Parameters> || ...),
                          "A routine outlives the call that starts it: take its parameters by value");

            auto operation = service->StartOperation<T>();
            if (HasFailed()) {
                operation->Fail(code);
                return operation;
            }

            auto& derived = static_cast<Service&>(*service);
            service->Run((derived.*routine)(operation, std::forward<Arguments>(arguments)...), operation,
                         *operation);
            return operation;
        }

    private:
        friend ServiceBase;

        Pipe(ServiceBase& service, ServiceResultCode code) : service(&service), code(code) {}

        bool HasFailed() const { return code != ServiceResultCode::Success; }
        Pipe RequireEnabled(std::span<const IProvider* const> providers) const;

        ServiceBase* service;
        ServiceResultCode code;
    };

    /// `name` is the name of the service's class, for the log.
    ServiceBase(IServiceMonitor& serviceMonitor, std::string name);

    /// Starts nothing once the monitor is gone, as it is while the game shuts down.
    RoutineHandle StartCoroutine(Routine routine);

    Pipe StartConditional() { return {*this, ServiceResultCode::Success}; }

    /// A running operation without a routine, for the caller to drive and end.
    template<class T = void>
    ServiceOperationPtr<T> StartOperation() {
        ++*activeOperations;
        return std::make_shared<ServiceOperation<T>>([count = activeOperations] { --*count; });
    }

    /// Starts a member routine without any check.
    template<class Service, class... Parameters, class... Arguments>
    auto StartOperation(Routine (Service::*routine)(Parameters...), Arguments&&... arguments) {
        return StartConditional().StartOperation(routine, std::forward<Arguments>(arguments)...);
    }

    /// Success, or the code with which a call must fail when it needs this provider, which may be null.
    static ServiceResultCode CheckProvider(const IProvider* provider);

    /// Each returns whether the provider can serve, and otherwise writes the reason into its second argument.
    static bool DoBasicChecks(const IProvider* provider, IOperation& operation);

    template<class Answer>
        requires(!std::derived_from<Answer, IOperation>)
    static bool DoBasicChecks(const IProvider* provider, Answer& answer) {
        const ServiceResultCode code = CheckProvider(provider);
        const bool passed = code == ServiceResultCode::Success;
        answer = passed ? Answer() : Answer::Fail(code);
        return passed;
    }

    /// Each returns whether its first argument succeeded, and otherwise fails the operation with its code.
    /// The first also logs the request's message.
    bool RequestResultCheck(const IAsyncRequest& request, IOperation& operation) const;
    static bool RequestResultCheck(const IRequestResult<>& result, IOperation& operation);
    static bool RequestResultCheck(const OperationOutcome& result, IOperation& operation);

    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogInfo(std::string_view message, ServiceResultCode code) const;
    void LogWarning(std::string_view message, ServiceResultCode code) const;
    void LogError(std::string_view message, ServiceResultCode code) const;

private:
    /// `state` and `operation` are two views of one object.
    void Run(Routine routine, std::shared_ptr<IServiceWait> state, IOperation& operation);

    Handle<Component> host;
    std::string name;

    /// Shared with the operations, which their callers may keep for longer than the service lives.
    std::shared_ptr<int> activeOperations = std::make_shared<int>(0);
};

} // namespace Tolvex::Services
