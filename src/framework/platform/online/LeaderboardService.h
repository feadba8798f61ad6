/*
 * Declares a service that searches, creates and fills leaderboards, and a static front that
 * forwards to it. Each public call returns an operation at once and leaves the work to a private
 * Run coroutine, started through Guard. The download calls are reduced to one routine by a
 * Download function that picks the request to make on the found board.
 */
#pragma once

#include "framework/platform/online/ILeaderboardProvider.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

class LeaderboardService final : public ServiceBase {
public:
    LeaderboardService(IServiceMonitor& monitor, std::unique_ptr<ILeaderboardProvider> leaderboardProvider);

    AsyncOperationPtr<> CreateLeaderboard(std::string board, LeaderboardSortMethod sortMethod,
                                          LeaderboardDisplayType displayType);
    AsyncOperationPtr<> UploadScore(std::string board, int score, bool forceUpdate);
    // The bounds go to the board's handle as they are, so their meaning is the provider's.
    AsyncOperationPtr<LeaderboardEntries> GetScoresGlobal(std::string board, int rangeStart, int rangeEnd);
    AsyncOperationPtr<LeaderboardEntries> GetScoresAroundUser(std::string board, int rangeAbove,
                                                              int rangeBelow);
    AsyncOperationPtr<LeaderboardEntries> GetScoresFriends(std::string board);

private:
    using Download = std::function<AsyncRequestPtr<LeaderboardEntries>(ILeaderboardHandle&)>;

    // Names the provider as a requirement before any routine starts, since the Run routines
    // dereference it without a test of their own.
    Pipe Guard() { return StartConditional().RequireProviders(leaderboardProvider); }
    // The routines take their arguments by value because a coroutine keeps them in its frame. A
    // reference to the name could dangle after the first co_await.
    Routine RunCreate(ServiceOperationPtr<> operation, std::string board, LeaderboardSortMethod sortMethod,
                      LeaderboardDisplayType displayType);
    Routine RunUpload(ServiceOperationPtr<> operation, std::string board, int score, bool forceUpdate);
    // Calls the function only once the board is found, and ends the operation without calling it
    // otherwise.
    Routine RunDownload(ServiceOperationPtr<LeaderboardEntries> operation, std::string board,
                        Download download);

    /// Null, with the operation ended, when the board was not found or nobody waits for it any more.
    template<class T>
    LeaderboardHandlePtr Found(const AsyncRequest<LeaderboardHandlePtr>& search,
                               ServiceOperation<T>& operation) const;

    // Read by the routines only before their first co_await; after that they work with the request
    // and the handle they hold.
    std::unique_ptr<ILeaderboardProvider> leaderboardProvider;
};

// Names come in by reference, and the service's by-value parameters make the copy, so the caller's
// string need not outlast the call.
struct Leaderboard : StaticServiceAccessor<LeaderboardService> {
    static AsyncOperationPtr<> CreateLeaderboard(const std::string& board, LeaderboardSortMethod sortMethod,
                                                 LeaderboardDisplayType displayType) {
        return Forward(&LeaderboardService::CreateLeaderboard, board, sortMethod, displayType);
    }
    static AsyncOperationPtr<> UploadScore(const std::string& board, int score, bool forceUpdate) {
        return Forward(&LeaderboardService::UploadScore, board, score, forceUpdate);
    }
    static AsyncOperationPtr<LeaderboardEntries> GetScoresGlobal(const std::string& board, int start,
                                                                 int end) {
        return Forward(&LeaderboardService::GetScoresGlobal, board, start, end);
    }
    static AsyncOperationPtr<LeaderboardEntries> GetScoresAroundUser(const std::string& board, int above,
                                                                     int below) {
        return Forward(&LeaderboardService::GetScoresAroundUser, board, above, below);
    }
    static AsyncOperationPtr<LeaderboardEntries> GetScoresFriends(const std::string& board) {
        return Forward(&LeaderboardService::GetScoresFriends, board);
    }
};

} // namespace Tolvex::Platform
