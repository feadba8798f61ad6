#include "framework/services/ServiceBase.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Tolvex::Services {
namespace {

bool IsEnabled(const IProvider* provider) {
    return provider && provider->IsServiceEnabled();
}

bool FailUnlessSuccess(ServiceResultCode code, IOperation& operation) {
    if (code == ServiceResultCode::Success)
        return true;

    operation.Fail(code);
    return false;
}

std::string WithCode(std::string_view message, ServiceResultCode code) {
    return fmt::format("{} ({})", message, code);
}

/// A routine that throws never ends its operation, and whoever waits on that would wait for ever.
Routine FailOnException(Routine routine, std::shared_ptr<IServiceWait> state, IOperation* operation) {
    try {
        co_await std::move(routine);
    } catch (...) {
        Log::Exception();
        if (state->KeepWaiting())
            operation->Fail(ServiceResultCode::UnexpectedError);
    }
}

} // namespace

ServiceBase::Pipe ServiceBase::Pipe::RequireProviders(std::span<const IProvider* const> providers) const {
    const Pipe enabled = RequireEnabled(providers);
    if (enabled.HasFailed() || std::ranges::all_of(providers, &IProvider::CanPerformRequests))
        return enabled;

    return {*service, ServiceResultCode::AccessDenied};
}

ServiceBase::Pipe ServiceBase::Pipe::RequireEnabled(std::span<const IProvider* const> providers) const {
    if (HasFailed() || std::ranges::all_of(providers, IsEnabled))
        return *this;

    return {*service, ServiceResultCode::Disabled};
}

ServiceBase::Pipe ServiceBase::Pipe::Require(bool condition) const {
    if (HasFailed() || condition)
        return *this;

    service->LogInfo("Condition not met");
    return {*service, ServiceResultCode::Failure};
}

ServiceBase::ServiceBase(IServiceMonitor& serviceMonitor, std::string name)
    : host(&serviceMonitor.Host()), name(std::move(name)) {
    serviceMonitor.HookMonitorable(*this);
}

RoutineHandle ServiceBase::StartCoroutine(Routine routine) {
    return host ? host->StartCoroutine(std::move(routine)) : RoutineHandle();
}

void ServiceBase::Run(Routine routine, std::shared_ptr<IServiceWait> state, IOperation& operation) {
    if (host)
        StartCoroutine(FailOnException(std::move(routine), std::move(state), &operation));
    else
        operation.Fail(ServiceResultCode::Disabled);
}

ServiceResultCode ServiceBase::CheckProvider(const IProvider* provider) {
    if (!IsEnabled(provider))
        return ServiceResultCode::Disabled;

    return provider->CanPerformRequests() ? ServiceResultCode::Success : ServiceResultCode::AccessDenied;
}

bool ServiceBase::DoBasicChecks(const IProvider* provider, IOperation& operation) {
    return FailUnlessSuccess(CheckProvider(provider), operation);
}

bool ServiceBase::RequestResultCheck(const IAsyncRequest& request, IOperation& operation) const {
    if (FailUnlessSuccess(request.ResultCode(), operation))
        return true;

    LogError(request.ResultMessage(), request.ResultCode());
    return false;
}

bool ServiceBase::RequestResultCheck(const IRequestResult<>& result, IOperation& operation) {
    return FailUnlessSuccess(result.ResultCode(), operation);
}

bool ServiceBase::RequestResultCheck(const OperationOutcome& result, IOperation& operation) {
    return FailUnlessSuccess(result.ResultCode(), operation);
}

void ServiceBase::LogInfo(std::string_view message) const {
    Log::Info("INFO [{}]: {}", name, message);
}

void ServiceBase::LogWarning(std::string_view message) const {
    Log::Warning("WARN [{}]: {}", name, message);
}

void ServiceBase::LogError(std::string_view message) const {
    Log::Error("ERROR [{}]: {}", name, message);
}

void ServiceBase::LogInfo(std::string_view message, ServiceResultCode code) const {
    LogInfo(WithCode(message, code));
}

void ServiceBase::LogWarning(std::string_view message, ServiceResultCode code) const {
    LogWarning(WithCode(message, code));
}

void ServiceBase::LogError(std::string_view message, ServiceResultCode code) const {
    LogError(WithCode(message, code));
}

} // namespace Tolvex::Services
