#pragma once

#include "framework/services/results/IServiceWait.h"
#include "framework/services/results/RequestResult.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Tolvex::Services {

/// How AsyncRequest::Wait blocks.
struct AsyncRequestConfig {
    static inline int waitTimeoutMilliseconds = 20000;

    /// Called between polls, for work that needs pumping.
    static inline std::function<void()> updateWhileWaiting;
};

/// A request of any result type. Its outcome means something only once it has stopped waiting.
class IAsyncRequest : public IServiceWait {
public:
    virtual bool IsSuccess() const = 0;
    virtual ServiceResultCode ResultCode() const = 0;
    virtual std::string ResultMessage() const = 0;
};

template<class T = void>
class AsyncRequest;

template<class T = void>
using AsyncRequestPtr = std::shared_ptr<AsyncRequest<T>>;

/// The caller's end of work that finishes later: await it in a routine, or poll KeepWaiting.
template<class T>
class AsyncRequest final : public IAsyncRequest {
public:
    using ResultPtr = std::shared_ptr<const IRequestResult<T>>;

    /// `context` is whatever the work needs alive. It is released at the first poll that finds the result
    /// done, or with the request, so its destructor must not block on the work.
    explicit AsyncRequest(ResultPtr result, std::shared_ptr<void> context = {})
        : result(std::move(result)), context(std::move(context)) {}

    static AsyncRequestPtr<T> Create(ResultPtr result, std::shared_ptr<void> context = {}) {
        return std::make_shared<AsyncRequest>(std::move(result), std::move(context));
    }

    /// A request that has already succeeded, with the given value unless T is void.
    template<class... Value>
    static AsyncRequestPtr<T> CreateFinished(Value&&... value) {
        auto finished = RequestResult<T>::Create();
        finished->Finish(std::forward<Value>(value)...);
        return Create(std::move(finished));
    }

    static AsyncRequestPtr<T> CreateFailResult(std::string message, ServiceResultCode code) {
        return Create(RequestResult<T>::CreateFailResult(std::move(message), code));
    }

    static AsyncRequestPtr<T> FromBool(bool success)
        requires std::is_void_v<T>
    {
        return success ? CreateFinished() : CreateFailResult("Failure", ServiceResultCode::Failure);
    }

    bool KeepWaiting() const override {
        if (!result->IsDone())
            return true;

        context.reset();
        return false;
    }

    const ResultPtr& Result() const { return result; }

    bool IsSuccess() const override { return result->IsSuccess(); }
    ServiceResultCode ResultCode() const override { return result->ResultCode(); }
    std::string ResultMessage() const override { return result->FailureInfo(); }

    /// Blocks until the work is done, so never call it on the thread that is to do the work.
    /// On a timeout it answers a failed result of its own; the request may still complete later.
    ResultPtr Wait() {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + milliseconds(AsyncRequestConfig::waitTimeoutMilliseconds);

        while (KeepWaiting()) {
            if (steady_clock::now() >= deadline)
                return RequestResult<T>::CreateFailResult("Timed Out", ServiceResultCode::Timeout);

            if (AsyncRequestConfig::updateWhileWaiting)
                AsyncRequestConfig::updateWhileWaiting();
            std::this_thread::sleep_for(milliseconds(1));
        }
        return result;
    }

private:
    ResultPtr result;
    mutable std::shared_ptr<void> context;
};

} // namespace Tolvex::Services
