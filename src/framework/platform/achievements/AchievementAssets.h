#pragma once

#include "engine/scene/assets/Asset.h"

#include <string>
#include <vector>

namespace Tolvex::Platform {

struct AchievementKey final : Asset {
    std::string key;

    static void Describe(TypeBuilder<AchievementKey>& type);
};

struct StatKey final : Asset {
    std::string key; ///< Also the name of a stored preference.

    static void Describe(TypeBuilder<StatKey>& type);
};

struct StatAmountValue {
    Ref<StatKey> stat;
    int amount = 0;

    static void Describe(TypeBuilder<StatAmountValue>& type);
};

/// An achievement that unlocks once each of its statistics has reached its amount. Without any it never does.
struct AchievementWithStatTriggerKey final : Asset {
    std::string key;
    std::vector<StatAmountValue> statAmountValues;

    static void Describe(TypeBuilder<AchievementWithStatTriggerKey>& type);
};

struct AchievementEntryInfo {
    std::string id;
    std::string title;
    std::string description;

    static void Describe(TypeBuilder<AchievementEntryInfo>& type);
};

/// The catalogue of every achievement.
struct AchievementList final : Asset {
    std::vector<AchievementEntryInfo> achievements;

    /// Null for an id that is not listed.
    const AchievementEntryInfo* Find(std::string_view id) const;

    static void Describe(TypeBuilder<AchievementList>& type);
};

} // namespace Tolvex::Platform
