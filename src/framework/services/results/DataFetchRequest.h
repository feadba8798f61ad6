#pragma once

#include "framework/services/results/AsyncRequest.h"
#include "framework/services/results/OperationResult.h"

#include <functional>
#include <type_traits>

namespace Tolvex::Services {

/// Another result seen through a function, which runs anew at each reading.
template<class From, class To>
class RequestResultConvert final : public IRequestResult<To> {
public:
    RequestResultConvert(std::shared_ptr<const IRequestResult<From>> from,
                         std::function<To(const From&)> convert)
        : from(std::move(from)), convert(std::move(convert)) {}

    bool IsDone() const override { return from->IsDone(); }
    ServiceResultCode ResultCode() const override { return from->ResultCode(); }
    std::string FailureInfo() const override { return from->FailureInfo(); }

    const To& Data() const override {
        converted = convert(from->Data());
        return converted;
    }

private:
    std::shared_ptr<const IRequestResult<From>> from;
    std::function<To(const From&)> convert;
    mutable To converted{};
};

/// The data that a service holds now, and the refresh that may be fetching better.
///
/// A small value; copies share the refresh. Equality and hash follow the best data, so a screen that holds
/// one redraws when the refresh delivers. Default-constructed, it is a valid cache of TData's default.
template<class TData>
class DataFetchRequest {
public:
    DataFetchRequest() = default;

    explicit DataFetchRequest(OperationResult<TData> cachedResult)
        : cachedData(std::move(cachedResult)),
          fetchRequest(AsyncRequest<TData>::CreateFinished(cachedData.Data())) {}

    DataFetchRequest(OperationResult<TData> cachedResult, AsyncRequestPtr<TData> fetchRequest)
        : cachedData(std::move(cachedResult)),
          isPendingFetchUpdate(true),
          fetchRequest(std::move(fetchRequest)) {}

    static DataFetchRequest CreateFail(ServiceResultCode code) {
        return DataFetchRequest(OperationResult<TData>::Fail(code));
    }

    static DataFetchRequest Fail(ServiceResultCode code = ServiceResultCode::Failure) {
        return CreateFail(code);
    }

    const OperationResult<TData>& CachedData() const { return cachedData; }

    /// Whether a refresh was started; it stays true after the refresh has ended.
    bool IsPendingFetchUpdate() const { return isPendingFetchUpdate; }

    /// Without a refresh, a request that has succeeded with the cached data, whatever the cached code.
    const AsyncRequestPtr<TData>& FetchRequest() const { return fetchRequest; }

    bool HasData() const { return cachedData.IsValid() || HasFreshData(); }

    /// True whenever no refresh is running, even if there is no data.
    bool IsFinished() const { return !isPendingFetchUpdate || HasFetchEnded(); }

    /// The fresh data, else the cached data, else TData's default.
    TData BestData() const {
        return HasFreshData() ? fetchRequest->Result()->Data() : cachedData.ValueOrDefault();
    }

    ServiceResultCode RelevantCode() const {
        return HasFetchEnded() ? fetchRequest->ResultCode() : cachedData.ResultCode();
    }

    /// For a routine to await until no refresh is running.
    std::shared_ptr<IServiceWait> YieldForBestResult() const {
        if (isPendingFetchUpdate)
            return fetchRequest;
        return AsyncRequest<>::CreateFinished();
    }

    /// The same request over another type. Any cached failure becomes a plain Failure.
    template<class Function, class To = std::decay_t<std::invoke_result_t<Function, const TData&>>>
    DataFetchRequest<To> Convert(Function convert) const {
        auto cached = cachedData.IsValid() ? OperationResult<To>(std::invoke(convert, cachedData.Data()))
                                           : OperationResult<To>::Fail();
        if (!isPendingFetchUpdate)
            return DataFetchRequest<To>(std::move(cached));

        auto view = std::make_shared<RequestResultConvert<TData, To>>(fetchRequest->Result(), convert);
        return {std::move(cached), AsyncRequest<To>::Create(std::move(view))};
    }

    bool operator==(const DataFetchRequest& other) const { return BestData() == other.BestData(); }

    std::uint32_t Hash() const {
        if constexpr (requires(const TData& data) { data.Hash(); })
            return BestData().Hash();
        else
            return static_cast<std::uint32_t>(std::hash<TData>{}(BestData()));
    }

private:
    bool HasFetchEnded() const { return isPendingFetchUpdate && !fetchRequest->KeepWaiting(); }
    bool HasFreshData() const { return HasFetchEnded() && fetchRequest->IsSuccess(); }

    OperationResult<TData> cachedData;
    bool isPendingFetchUpdate = false;
    AsyncRequestPtr<TData> fetchRequest;
};

} // namespace Tolvex::Services
