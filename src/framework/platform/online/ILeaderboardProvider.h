/*
 * Describes what a leaderboard platform supplies, in two steps: the provider finds a board by
 * name, and the shared handle it answers then downloads entries or uploads a score. Results come
 * through requests, so an implementation may finish them later.
 */
#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/results/AsyncRequest.h"

#include <vector>

namespace Tolvex::Platform {

using namespace Services;

struct LeaderboardEntryData {
    std::string playerName;
    std::string playerId;
    int score = 0;
    int globalRank = 0; ///< From 1.
    bool isSelf = false;
};

using LeaderboardEntries = std::vector<LeaderboardEntryData>;

struct LeaderboardUploadData {
    bool scoreChanged = false;
    int globalRankPrevious = 0;
    int globalRankNew = 0;
    int score = 0;
};

// Both enums count from 1, so a zeroed value matches none of their names.
enum class LeaderboardSortMethod { Ascending = 1, Descending };
enum class LeaderboardDisplayType { Numeric = 1, TimeSeconds, TimeMilliseconds };

class ILeaderboardHandle {
public:
    virtual ~ILeaderboardHandle() = default;

    virtual std::string GetId() const = 0;
    // What the bounds mean is up to the implementer; the in-memory provider ignores them and
    // answers every entry.
    virtual AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntries(int rangeStart, int rangeEnd) = 0;
    virtual AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntriesAroundUser(int above,
                                                                                     int below) = 0;
    virtual AsyncRequestPtr<LeaderboardEntries> DownloadLeaderboardEntriesFriends() = 0;
    // The flag comes before the score here, the reverse of the order in
    // LeaderboardService::UploadScore.
    virtual AsyncRequestPtr<LeaderboardUploadData> UploadLeaderboardValue(bool forceUpdate, int value) = 0;
};

using LeaderboardHandlePtr = std::shared_ptr<ILeaderboardHandle>;

class ILeaderboardProvider : public IProvider {
public:
    virtual AsyncRequestPtr<LeaderboardHandlePtr> FindLeaderboard(const std::string& name) = 0;
    virtual AsyncRequestPtr<> CreateLeaderboard(const std::string& name, LeaderboardSortMethod sortMethod,
                                                LeaderboardDisplayType displayType) = 0;
};

} // namespace Tolvex::Platform
