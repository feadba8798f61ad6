/*
 * Pairs a name with each member of the achievement assets for the type builder, and looks up
 * catalogue entries by id. Keys, ids and stat references are marked as required, while amounts,
 * texts and lists are not.
 */
#include "framework/platform/achievements/AchievementAssets.h"

#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>

namespace Tolvex::Platform {

void AchievementKey::Describe(TypeBuilder<AchievementKey>& type) {
    type.Field("key", &AchievementKey::key).Required();
}

void StatKey::Describe(TypeBuilder<StatKey>& type) {
    type.Field("key", &StatKey::key).Required();
}

void StatAmountValue::Describe(TypeBuilder<StatAmountValue>& type) {
    // Required because the unlock checks follow this reference without testing it for null.
    type.Field("stat", &StatAmountValue::stat).Required();
    type.Field("amount", &StatAmountValue::amount);
}

void AchievementWithStatTriggerKey::Describe(TypeBuilder<AchievementWithStatTriggerKey>& type) {
    type.Field("key", &AchievementWithStatTriggerKey::key).Required();
    type.Field("statAmountValues", &AchievementWithStatTriggerKey::statAmountValues);
}

void AchievementEntryInfo::Describe(TypeBuilder<AchievementEntryInfo>& type) {
    type.Field("id", &AchievementEntryInfo::id).Required();
    type.Field("title", &AchievementEntryInfo::title);
    type.Field("description", &AchievementEntryInfo::description);
}

// Compares ids exactly and in list order, so the first of two entries with one id wins. The
// pointer leads into the vector and holds only until that vector changes.
const AchievementEntryInfo* AchievementList::Find(std::string_view id) const {
    const auto found = std::ranges::find(achievements, id, &AchievementEntryInfo::id);
    return found != achievements.end() ? &*found : nullptr;
}

void AchievementList::Describe(TypeBuilder<AchievementList>& type) {
    type.Field("achievements", &AchievementList::achievements);
}

} // namespace Tolvex::Platform
