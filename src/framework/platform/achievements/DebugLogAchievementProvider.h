/*
 * An achievement backend held in memory, in which every request succeeds. Unlocking and clearing
 * edit a set of ids, and statistics go into two maps, one per value type, which the getters read
 * back. Nothing links the two: setting a statistic does not unlock an achievement here.
 */
#pragma once

#include "engine/base/Log.h"
#include "framework/platform/achievements/IAchievementProvider.h"

#include <map>
#include <set>

namespace Tolvex::Platform {

/// For development: accepts any id, logs each change and keeps it for this run only.
class DebugLogAchievementProvider final : public IAchievementProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    bool RequestCurrentStats() override { return true; }
    bool StoreStats() override { return true; }
    std::string GetAchivementDisplayAttribute(const std::string&, const std::string&) override { return {}; }
    Bytes GetAchievementIcon(const std::string&) override { return {}; }

    bool UnlockAchievement(const std::string& id) override {
        unlocked.insert(id);
        return Note("UnlockAchievement", id);
    }

    bool ClearAchievement(const std::string& id) override {
        unlocked.erase(id);
        return Note("ClearAchievement", id);
    }

    // Only logged: progress that reaches its maximum does not unlock the achievement, and the two
    // numbers are not kept.
    bool IndicateAchievementProgress(const std::string& id, std::uint32_t, std::uint32_t) override {
        return Note("IndicateAchievementProgress", id);
    }

    bool GetAchievement(const std::string& id, bool& isAchieved) override {
        isAchieved = unlocked.contains(id);
        return true;
    }

    bool GetAchievementAchievedPercent(const std::string&, float& percent) override {
        percent = 0.5f;
        return true;
    }

    // No times are kept, so the time is 0 even for an unlocked id.
    bool GetAchievementAndUnlockTime(const std::string& id, bool& isAchieved,
                                     std::uint32_t& unlockTime) override {
        unlockTime = 0;
        return GetAchievement(id, isAchieved);
    }

    bool GetStat(const std::string& key, int& value) override {
        // The subscript adds an unknown key with 0, so a first read gives 0 and still succeeds.
        // Integers and floats do not mix: after setting "a" to the integer 3, reading it as a
        // float gives 0.
        value = statInts[key];
        return true;
    }

    bool GetStat(const std::string& key, float& value) override {
        value = statFloats[key];
        return true;
    }

    bool SetStat(const std::string& key, int value) override {
        statInts[key] = value;
        return Note("SetStat", key);
    }

    bool SetStat(const std::string& key, float value) override {
        statFloats[key] = value;
        return Note("SetStat", key);
    }

    // Does not count the unlocked set, so a caller that divides must expect a total of 0.
    bool TotalAchievementProgress(int& achieved, int& total) override {
        achieved = 0;
        total = 0;
        return true;
    }

private:
    static bool Note(std::string_view operation, const std::string& id) {
        Log::Info("[Achievement]: {} ({})", operation, id);
        return true;
    }

    std::set<std::string> unlocked;
    std::map<std::string, int> statInts;
    std::map<std::string, float> statFloats;
};

} // namespace Tolvex::Platform
