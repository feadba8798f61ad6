/*
 * Runs each leaderboard call as a coroutine that waits for provider requests and then ends the
 * operation its caller holds. Uploads and downloads first search for the board by name, let Found
 * judge the search, and only then use the handle. The three downloads share RunDownload and differ
 * just in the function they pass to it. Finish is reached only after RequestResultCheck has
 * accepted the last request.
 */
#include "framework/platform/online/LeaderboardService.h"

namespace Tolvex::Platform {

LeaderboardService::LeaderboardService(IServiceMonitor& monitor,
                                       std::unique_ptr<ILeaderboardProvider> leaderboardProvider)
    : ServiceBase(monitor, "LeaderboardService"), leaderboardProvider(std::move(leaderboardProvider)) {}

AsyncOperationPtr<> LeaderboardService::CreateLeaderboard(std::string board, LeaderboardSortMethod sortMethod,
                                                          LeaderboardDisplayType displayType) {
    return Guard().StartOperation(&LeaderboardService::RunCreate, std::move(board), sortMethod, displayType);
}

AsyncOperationPtr<> LeaderboardService::UploadScore(std::string board, int score, bool forceUpdate) {
    return Guard().StartOperation(&LeaderboardService::RunUpload, std::move(board), score, forceUpdate);
}

AsyncOperationPtr<LeaderboardEntries> LeaderboardService::GetScoresGlobal(std::string board, int rangeStart,
                                                                          int rangeEnd) {
    // The bounds are captured by value because the function runs after the search has finished,
    // when this method may have returned.
    return Guard().StartOperation(
        &LeaderboardService::RunDownload, std::move(board),
        [=](ILeaderboardHandle& handle) { return handle.DownloadLeaderboardEntries(rangeStart, rangeEnd); });
}

AsyncOperationPtr<LeaderboardEntries>
LeaderboardService::GetScoresAroundUser(std::string board, int rangeAbove, int rangeBelow) {
    return Guard().StartOperation(
        &LeaderboardService::RunDownload, std::move(board), [=](ILeaderboardHandle& handle) {
            return handle.DownloadLeaderboardEntriesAroundUser(rangeAbove, rangeBelow);
        });
}

AsyncOperationPtr<LeaderboardEntries> LeaderboardService::GetScoresFriends(std::string board) {
    // A pointer to a member function fits as well: std::function calls it on the handle that it is
    // given.
    return Guard().StartOperation(&LeaderboardService::RunDownload, std::move(board),
                                  &ILeaderboardHandle::DownloadLeaderboardEntriesFriends);
}

template<class T>
LeaderboardHandlePtr LeaderboardService::Found(const AsyncRequest<LeaderboardHandlePtr>& search,
                                               ServiceOperation<T>& operation) const {
    // A failed check has already ended the operation, so null is all that is left to return.
    if (!RequestResultCheck(search, operation))
        return nullptr;
    // The caller may give up during the search. Asking here, between the two requests, keeps an
    // upload or download from starting for nobody.
    if (!operation.IsAborted())
        return search.Result()->Data();

    // An aborted operation still has to end, and does so with Cancelled.
    operation.Fail(ServiceResultCode::Cancelled);
    return nullptr;
}

Routine LeaderboardService::RunCreate(ServiceOperationPtr<> operation, std::string board,
                                      LeaderboardSortMethod sortMethod, LeaderboardDisplayType displayType) {
    const auto request = leaderboardProvider->CreateLeaderboard(board, sortMethod, displayType);
    co_await request;

    // Only adds a warning to the log; the check below still decides how the operation ends.
    if (request->ResultCode() == ServiceResultCode::Disabled)
        Log::Warning("Trying to create a leaderboard with a provider that doesn't support it.");
    if (RequestResultCheck(*request->Result(), *operation))
        operation->Finish();
}

Routine LeaderboardService::RunUpload(ServiceOperationPtr<> operation, std::string board, int score,
                                      bool forceUpdate) {
    const auto search = leaderboardProvider->FindLeaderboard(board);
    co_await search;
    // Kept in the coroutine until it ends, so the board stays alive while the upload is pending.
    const LeaderboardHandlePtr handle = Found(*search, *operation);
    if (!handle)
        co_return;

    // The flag goes first and the score second. As int and bool convert to each other silently,
    // swapped arguments would still compile.
    const auto upload = handle->UploadLeaderboardValue(forceUpdate, score);
    co_await upload;
    if (RequestResultCheck(*upload, *operation))
        operation->Finish();
}

Routine LeaderboardService::RunDownload(ServiceOperationPtr<LeaderboardEntries> operation, std::string board,
                                        Download download) {
    const auto search = leaderboardProvider->FindLeaderboard(board);
    co_await search;
    const LeaderboardHandlePtr handle = Found(*search, *operation);
    if (!handle)
        co_return;

    const auto entries = download(*handle);
    co_await entries;
    // The entries are read only after the check, so a failed download never reaches Finish.
    if (RequestResultCheck(*entries->Result(), *operation))
        operation->Finish(entries->Result()->Data());
}

} // namespace Tolvex::Platform
