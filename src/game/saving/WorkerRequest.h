#pragma once

#include "engine/base/Jobs.h"
#include "framework/services/results/AsyncRequest.h"

namespace Marovane::Saving {

/// Runs `work` on a worker thread. The request ends with its answer, or with Failure and the message of what
/// it threw. By then the worker has let go of everything that the work captured.
template<typename Work, typename T = std::invoke_result_t<Work>>
AsyncRequestPtr<T> RunOnWorker(Work work) {
    const auto result = RequestResult<T>::Create();

    Jobs::Schedule([result, pending = std::optional(std::move(work))]() mutable {
        const auto runAndRelease = [&] {
            const Work taken = std::move(*pending);
            pending.reset();
            return taken();
        };

        try {
            if constexpr (std::is_void_v<T>) {
                runAndRelease();
                result->Finish();
            } else {
                result->Finish(runAndRelease());
            }
        } catch (const std::exception& error) {
            result->Fail(error.what(), ServiceResultCode::Failure);
        }
    });
    return AsyncRequest<T>::Create(result);
}

} // namespace Marovane::Saving
