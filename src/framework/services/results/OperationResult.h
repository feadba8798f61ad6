#pragma once

#include "framework/services/results/ServiceResultCode.h"

#include <utility>

namespace Tolvex::Services {

/// The part that results with and without a value share: the code, which starts as Success.
class OperationOutcome {
public:
    bool IsValid() const { return resultCode == ServiceResultCode::Success; }

    ServiceResultCode ResultCode() const { return resultCode; }
    void SetResultCode(ServiceResultCode code) { resultCode = code; }

private:
    ServiceResultCode resultCode = ServiceResultCode::Success;
};

/// The answer of a synchronous service call: a code and, on success, a value.
template<class T = void>
class OperationResult : public OperationOutcome {
public:
    OperationResult() = default;
    OperationResult(T data) : data(std::move(data)) {}

    static OperationResult Fail(ServiceResultCode code = ServiceResultCode::Failure) {
        OperationResult result;
        result.SetResultCode(code);
        return result;
    }

    /// The value whatever the code says; a result made by Fail holds T's default.
    const T& Data() const& { return data; }
    T Data() && { return std::move(data); }

    T ValueOrDefault() const& { return IsValid() ? data : T{}; }
    T ValueOrDefault() && { return IsValid() ? std::move(data) : T{}; }

private:
    T data{};
};

template<>
class OperationResult<void> : public OperationOutcome {
public:
    OperationResult() = default;
    OperationResult(ServiceResultCode code) { SetResultCode(code); }

    static OperationResult Succeed() { return {}; }
    static OperationResult Fail(ServiceResultCode code = ServiceResultCode::Failure) { return code; }
};

/// The state of work that is still going on, which is valid while it is pending.
struct ProgressOperationResult {
    ServiceResultCode resultCode = ServiceResultCode::Success;
    float progress = 0.0f;

    ProgressOperationResult() = default;
    explicit ProgressOperationResult(float progress)
        : resultCode(ServiceResultCode::ResultPending), progress(progress) {}

    static ProgressOperationResult Fail(ServiceResultCode code = ServiceResultCode::Failure) {
        ProgressOperationResult result;
        result.resultCode = code;
        return result;
    }

    bool IsValid() const {
        return resultCode == ServiceResultCode::Success || resultCode == ServiceResultCode::ResultPending;
    }
};

} // namespace Tolvex::Services
