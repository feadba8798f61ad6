/*
 * Keeps leaderboards in memory and answers every request already finished. CreateLeaderboard puts
 * a handle under a name and FindLeaderboard hands out that same shared handle, so a score uploaded
 * through one holder shows up in the next download of another. A board has to be created before it
 * can be found.
 */
#include "framework/platform/online/NonPersistentLeaderboardProvider.h"

namespace Tolvex::Platform {
namespace {

class NonPersistentLeaderboardHandle final : public ILeaderboardHandle {
public:
    explicit NonPersistentLeaderboardHandle(std::string name) : name(std::move(name)) {}

    std::string GetId() const override { return name; }
    // Ignores the range, as do the two downloads below: a request for 1 to 10 gets every score.
    AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntries(int, int) override { return All(); }
    AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntriesAroundUser(int, int) override {
        return All();
    }
    AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntriesFriends() override { return All(); }

    AsyncRequestPtr<LeaderboardUploadData> UploadLeaderboardValue(bool, int value) override {
        constexpr int rankBefore = 100;
        // Inserting at the lower bound keeps the scores ascending and puts an equal score first.
        // With 10, 20, 30 stored, a new 20 lands at index 1 and gets rank 2.
        const auto place = scores.insert(std::ranges::lower_bound(scores, value), value);
        const int rank = static_cast<int>(place - scores.begin()) + 1;
        return AsyncRequest<LeaderboardUploadData>::CreateFinished(
            LeaderboardUploadData{true, rankBefore, rank, value});
    }

private:
    AsyncRequestPtr<LeaderboardEntries> All() const {
        LeaderboardEntries entries;
        // The size is read before the entry is added, so the first one gets rank 1.
        for (const int score : scores)
            entries.push_back({"Local", "Local", score, static_cast<int>(entries.size()) + 1, true});
        return AsyncRequest<LeaderboardEntries>::CreateFinished(std::move(entries));
    }

    std::string name;
    // Always in ascending order, which the binary search in the upload relies on.
    std::vector<int> scores;
};

} // namespace

AsyncRequestPtr<LeaderboardHandlePtr>
NonPersistentLeaderboardProvider::FindLeaderboard(const std::string& name) {
    using Request = AsyncRequest<LeaderboardHandlePtr>;
    if (!leaderboards.contains(name))
        return Request::CreateFailResult("Leaderboard not found", ServiceResultCode::NoMatch);
    return Request::CreateFinished(leaderboards.at(name));
}

AsyncRequestPtr<> NonPersistentLeaderboardProvider::CreateLeaderboard(const std::string& name,
                                                                      LeaderboardSortMethod,
                                                                      LeaderboardDisplayType) {
    // For a name already taken, emplace leaves the existing board and its scores alone and reports
    // false, which becomes a Failure.
    if (leaderboards.emplace(name, std::make_shared<NonPersistentLeaderboardHandle>(name)).second)
        return AsyncRequest<>::CreateFinished();
    return AsyncRequest<>::CreateFailResult("A leaderboard with this name already exists",
                                            ServiceResultCode::Failure);
}

} // namespace Tolvex::Platform
