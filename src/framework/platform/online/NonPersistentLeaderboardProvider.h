#pragma once

#include "framework/platform/online/ILeaderboardProvider.h"

#include <map>

namespace Tolvex::Platform {

/// Keeps boards in memory, for trying things out. Every upload adds an entry, the lowest score ranks first
/// whatever the board's sort method, and a download answers the whole board whatever its range.
class NonPersistentLeaderboardProvider final : public ILeaderboardProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    AsyncRequestPtr<LeaderboardHandlePtr> FindLeaderboard(const std::string& name) override;
    AsyncRequestPtr<> CreateLeaderboard(const std::string& name, LeaderboardSortMethod,
                                        LeaderboardDisplayType) override;

private:
    std::map<std::string, LeaderboardHandlePtr> leaderboards;
};

} // namespace Tolvex::Platform
