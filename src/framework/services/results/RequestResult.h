#pragma once

#include "framework/services/results/ServiceResultCode.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>

namespace Tolvex::Services {

/// The outcome of work that ends later, as its reader sees it.
///
/// An open result already answers IsSuccess, so read the outcome only once IsDone.
template<class T = void>
class IRequestResult;

template<>
class IRequestResult<void> {
public:
    virtual ~IRequestResult() = default;

    virtual bool IsDone() const = 0;
    virtual ServiceResultCode ResultCode() const = 0;
    virtual std::string FailureInfo() const = 0;

    bool IsSuccess() const { return ResultCode() == ServiceResultCode::Success; }
};

template<class T>
class IRequestResult : public IRequestResult<> {
public:
    /// T's default while the result is open. Valid until the next call or completion.
    virtual const T& Data() const = 0;
};

class IFailable {
public:
    virtual ~IFailable() = default;

    virtual void Fail(std::string info, ServiceResultCode code) = 0;
};

template<class T = void>
class RequestResult;

template<class T = void>
using RequestResultPtr = std::shared_ptr<RequestResult<T>>;

/// What results with and without a value share: a code and a message, published by one flag.
///
/// A worker may complete the result while the main thread polls it. Nothing is locked: the worker sets
/// the flag last, and readers touch nothing else until they have seen it. Completing a second time
/// overwrites the outcome, and is safe only on the thread that reads it.
template<class T>
class RequestResultBase : public IRequestResult<T>, public IFailable {
public:
    static RequestResultPtr<T> Create() { return std::make_shared<RequestResult<T>>(); }

    static RequestResultPtr<T> CreateFailResult(std::string info, ServiceResultCode code) {
        auto result = Create();
        result->Fail(std::move(info), code);
        return result;
    }

    bool IsDone() const final { return done.load(std::memory_order_acquire); }
    ServiceResultCode ResultCode() const final { return IsDone() ? resultCode : ServiceResultCode::Success; }
    std::string FailureInfo() const final { return IsDone() ? failureInfo : std::string(); }

    void Fail(std::string info, ServiceResultCode code) final {
        failureInfo = std::move(info);
        Publish(code);
    }

protected:
    void Publish(ServiceResultCode code) {
        resultCode = code;
        done.store(true, std::memory_order_release);
    }

private:
    ServiceResultCode resultCode = ServiceResultCode::Success;
    std::string failureInfo;
    std::atomic<bool> done = false;
};

/// The worker's end of a request. The worker and the AsyncRequest that wraps it share it.
template<class T>
class RequestResult final : public RequestResultBase<T> {
public:
    void Finish(T result) {
        data = std::move(result);
        this->Publish(ServiceResultCode::Success);
    }

    const T& Data() const override {
        static const T none{};
        return this->IsDone() ? data : none;
    }

private:
    T data{};
};

template<>
class RequestResult<void> final : public RequestResultBase<void> {
public:
    void Finish() { Publish(ServiceResultCode::Success); }
};

} // namespace Tolvex::Services
