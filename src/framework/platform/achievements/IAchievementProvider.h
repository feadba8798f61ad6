/*
 * The interface between the achievement service and whatever keeps the records. Queries put their
 * answer in reference parameters, while the returned bool tells whether the operation worked, so a
 * locked achievement can give true with isAchieved set to false.
 */
#pragma once

#include "engine/base/FileSystem.h"
#include "framework/services/IProvider.h"

#include <cstdint>
#include <string>

namespace Tolvex::Platform {

/// Keeps achievements and the statistics that lead to them. True means that the operation was performed.
class IAchievementProvider : public Services::IProvider {
public:
    virtual bool RequestCurrentStats() = 0;
    virtual bool ClearAchievement(const std::string& id) = 0;
    virtual bool GetAchievement(const std::string& id, bool& isAchieved) = 0;
    virtual bool GetAchievementAchievedPercent(const std::string& id, float& percent) = 0;
    // May answer false for an id without reported progress, as MobileAchievementProvider does.
    virtual bool GetAchievementAndUnlockTime(const std::string& id, bool& isAchieved,
                                             std::uint32_t& unlockTime) = 0;

    /// The keys are "name", "desc" and "hidden".
    virtual std::string GetAchivementDisplayAttribute(const std::string& id, const std::string& key) = 0;
    virtual Bytes GetAchievementIcon(const std::string& id) = 0;

    virtual bool IndicateAchievementProgress(const std::string& id, std::uint32_t current,
                                             std::uint32_t max) = 0;
    virtual bool UnlockAchievement(const std::string& id) = 0;

    virtual bool GetStat(const std::string& key, int& value) = 0;
    virtual bool GetStat(const std::string& key, float& value) = 0;
    // The argument's type picks the overload: 3 is passed as an integer, 3.0f as a float, and a
    // double such as 3.0 is ambiguous and does not compile.
    virtual bool SetStat(const std::string& key, int value) = 0;
    virtual bool SetStat(const std::string& key, float value) = 0;
    virtual bool StoreStats() = 0;

    virtual bool TotalAchievementProgress(int& achieved, int& total) = 0;
};

} // namespace Tolvex::Platform
