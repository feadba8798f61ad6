#pragma once

#include "engine/base/Event.h"
#include "framework/platform/achievements/AchievementAssets.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Tolvex::Platform {

struct PlayerAchievement {
    static constexpr double complete = 100.0;

    double percent = 0.0;
    std::int64_t lastReported = 0; ///< A file time.

    bool IsCompleted() const { return percent >= complete; }
};

using PlayerAchievements = std::map<std::string, PlayerAchievement>;

/// The device's record of achievements. An answer may come within the call or later, on the main thread, but
/// not once this object has gone. An empty error text means success.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;

    /// Answers through onAuthStatusChanged, with an error text.
    virtual void Authenticate() = 0;
    Event<std::string> onAuthStatusChanged;

    virtual const AchievementList& Definitions() const = 0;

    /// Those for which progress has been reported. It is complete once the player is signed in.
    virtual const PlayerAchievements& Achievements() const = 0;

    virtual void ReportProgress(const std::string& id, double percent,
                                std::function<void(const std::string& error)> onDone) = 0;
};

} // namespace Tolvex::Platform
