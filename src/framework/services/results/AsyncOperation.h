#pragma once

#include "framework/services/results/IServiceWait.h"
#include "framework/services/results/OperationResult.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tolvex::Services {

/// A long service call as its caller sees it: await it in a routine, or poll KeepWaiting.
template<class T = void>
class IAsyncOperation : public IServiceWait {
public:
    /// Failure while the operation runs, Cancelled once it was aborted, else the outcome.
    virtual const OperationResult<T>& Result() const = 0;

    virtual float Progress() const = 0;
    virtual bool IsAborted() const = 0;

    /// Asks the service to stop. The wait goes on until the service ends the operation.
    virtual void Abort() = 0;
};

template<class T = void>
using AsyncOperationPtr = std::shared_ptr<IAsyncOperation<T>>;

/// An operation of any result type, for code that can only fail it.
class IOperation {
public:
    virtual ~IOperation() = default;

    virtual void Fail(ServiceResultCode code) = 0;
};

/// A long service call as the service's routine sees it.
///
/// A later Finish or Fail overwrites the result, so a routine must return once it has failed.
template<class T = void>
class ServiceOperation final : public IAsyncOperation<T>, public IOperation {
public:
    /// `onEnd` is called once, when the operation stops counting as active.
    explicit ServiceOperation(std::function<void()> onEnd = {}) : onEnd(std::move(onEnd)) {}

    bool KeepWaiting() const override { return waiting; }
    const OperationResult<T>& Result() const override { return result; }
    float Progress() const override { return progress; }
    bool IsAborted() const override { return isAborted; }

    void UpdateProgress(float value) { progress = value; }

    /// Succeeds, with the given value unless T is void. An aborted operation stays Cancelled.
    template<class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    void Finish(Value&&... value) {
        if (!isAborted)
            result = OperationResult<T>(T(std::forward<Value>(value))...);
        End();
    }

    void Fail(ServiceResultCode code) override {
        result = OperationResult<T>::Fail(code);
        End();
    }

    /// An operation with a value stops counting as active here; one without counts until it ends.
    void Abort() override {
        isAborted = true;
        result = OperationResult<T>::Fail(ServiceResultCode::Cancelled);
        if constexpr (!std::is_void_v<T>)
            StopCounting();
    }

    /// Aborts, and stops counting as active whatever T is.
    void AbortOperation() {
        Abort();
        StopCounting();
    }

private:
    void End() {
        waiting = false;
        StopCounting();
    }

    void StopCounting() {
        if (const auto notify = std::exchange(onEnd, {}))
            notify();
    }

    std::function<void()> onEnd;
    OperationResult<T> result = OperationResult<T>::Fail();
    float progress = 0.0f;
    bool isAborted = false;
    bool waiting = true;
};

template<class T = void>
using ServiceOperationPtr = std::shared_ptr<ServiceOperation<T>>;

/// An operation that has already ended with the code. It belongs to no service.
template<class T = void>
AsyncOperationPtr<T> FailedOp(ServiceResultCode code) {
    auto operation = std::make_shared<ServiceOperation<T>>();
    operation->Fail(code);
    return operation;
}

} // namespace Tolvex::Services
