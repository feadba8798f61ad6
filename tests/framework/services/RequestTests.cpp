/*
 * Checks how a result travels from the code that produces it to the code that waits for it. A
 * RequestResult is the producer's end, closed by Finish or Fail, and an AsyncRequest made on it is
 * the waiting end, which learns the outcome when polled or waited on. DataFetchRequest lays such a
 * request over a cached result, while ServiceOperation is both ends in one object.
 */
#include "framework/services/results/AsyncOperation.h"
#include "framework/services/results/DataFetchRequest.h"

#include <thread>

namespace Tolvex::Services {

using enum ServiceResultCode;

TEST(ServiceResultCode, PrintsItsNameOrItsNumber) {
    EXPECT_EQ(fmt::format("{} {} {}", ServiceResultCode{78}, ServiceResultCode{108}, ServiceResultCode{109}),
              "Disabled WGNetworkSendExceeded 109");
}

TEST(OperationResult, HidesItsValueOnlyWhileItHasFailed) {
    OperationResult<int> result = 7;

    result.SetResultCode(IOFailure);
    EXPECT_EQ(result.ValueOrDefault(), 0);

    // The failure only hid the 7, so a success code brings it back without setting the value
    // again.
    result.SetResultCode(Success);
    EXPECT_EQ(result.ValueOrDefault(), 7);
}

TEST(AsyncRequest, ReleasesItsContextAtTheFirstPollAfterTheWork) {
    const auto result = RequestResult<int>::Create();
    auto context = std::make_shared<int>();
    const std::weak_ptr<int> watcher = context;
    const auto request = AsyncRequest<int>::Create(result, std::move(context));

    EXPECT_TRUE(request->KeepWaiting());
    // A pending request already counts as successful, so IsSuccess says something about the work
    // only after KeepWaiting has returned false.
    EXPECT_TRUE(request->IsSuccess());

    result->Fail("disk", IOFailure);
    // Fail alone does not free the context. It goes when KeepWaiting next sees that the work has
    // ended.
    EXPECT_FALSE(watcher.expired());
    EXPECT_FALSE(request->KeepWaiting());
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(request->ResultCode(), IOFailure);

    // A Finish after a Fail turns the code to success but leaves the failure's message in place.
    result->Finish(3);
    EXPECT_TRUE(request->IsSuccess());
    EXPECT_EQ(request->ResultMessage(), "disk");
}

TEST(AsyncRequest, AWaitThatTimesOutLeavesTheRequestOpenForItsWorker) {
    const auto result = RequestResult<std::string>::Create();
    const auto request = AsyncRequest<std::string>::Create(result);

    const int usualTimeout = std::exchange(AsyncRequestConfig::waitTimeoutMilliseconds, 2);
    EXPECT_EQ(request->Wait()->ResultCode(), Timeout);
    // The timeout is static, so it is put back before the second Wait, which would otherwise give
    // the worker only 2 ms.
    AsyncRequestConfig::waitTimeoutMilliseconds = usualTimeout;

    const std::jthread worker([result] { result->Finish("done"); });
    EXPECT_EQ(request->Wait()->Data(), "done");
}

TEST(DataFetchRequest, AnswersTheBestDataAtEveryMoment) {
    enum class Refresh { None, Running, Failed, Succeeded };
    const OperationResult<int> cached = 1;
    const auto missing = OperationResult<int>::Fail(Disabled);

    const struct {
        const char* name;
        OperationResult<int> cache;
        Refresh refresh;
        bool hasData;
        bool isFinished;
        int best;
        ServiceResultCode code;
    } cases[] = {
        {"cache alone", cached, Refresh::None, true, true, 1, Success},
        {"a failure is finished too", missing, Refresh::None, false, true, 0, Disabled},
        {"cache while refreshing", cached, Refresh::Running, true, false, 1, Success},
        {"nothing while refreshing", missing, Refresh::Running, false, false, 0, Disabled},
        {"a failed refresh keeps the cache", cached, Refresh::Failed, true, true, 1, IOFailure},
        {"fresh data beats the cache", cached, Refresh::Succeeded, true, true, 2, Success},
        {"fresh data needs no cache", missing, Refresh::Succeeded, true, true, 2, Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fetch = RequestResult<int>::Create();
        const auto request = c.refresh == Refresh::None
                                 ? DataFetchRequest<int>(c.cache)
                                 : DataFetchRequest<int>(c.cache, AsyncRequest<int>::Create(fetch));
        // Converted before the refresh ends, so it has to follow the fetch: after Finish(2) it
        // must answer 20, not the 10 from the cache.
        const auto tenfold = request.Convert([](int value) { return value * 10.0f; });

        if (c.refresh == Refresh::Failed)
            fetch->Fail("disk", IOFailure);
        if (c.refresh == Refresh::Succeeded)
            fetch->Finish(2);

        EXPECT_EQ(request.HasData(), c.hasData);
        EXPECT_EQ(request.IsFinished(), c.isFinished);
        EXPECT_EQ(request.YieldForBestResult()->KeepWaiting(), !c.isFinished);
        EXPECT_EQ(request.BestData(), c.best);
        EXPECT_EQ(request.RelevantCode(), c.code);
        // The hash depends on the best data alone. Without data it equals the hash of a plain 0,
        // whatever the code.
        EXPECT_EQ(request.Hash(), DataFetchRequest<int>(c.best).Hash());

        EXPECT_EQ(tenfold.BestData(), c.best * 10.0f);
        EXPECT_EQ(tenfold.RelevantCode(), c.code == Disabled ? Failure : c.code);
    }
}

TEST(ServiceOperation, AbortingCancelsTheResultButDoesNotEndTheWait) {
    ServiceOperation<int> operation;
    EXPECT_EQ(operation.Result().ResultCode(), Failure);

    operation.Abort();
    EXPECT_TRUE(operation.KeepWaiting());

    // Finish ends the wait, but the result stays Cancelled. A later Fail does replace the code.
    operation.Finish(5);
    EXPECT_FALSE(operation.KeepWaiting());
    EXPECT_EQ(operation.Result().ResultCode(), Cancelled);

    operation.Fail(IOFailure);
    EXPECT_EQ(operation.Result().ResultCode(), IOFailure);
}

} // namespace Tolvex::Services
