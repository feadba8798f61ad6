/*
 * Turns each trigger into at most one write to the achievement service: an unlock, or a new value
 * for a statistic. Unlocks ask for the current state first, so an achievement that is already
 * unlocked, or whose state can't be read, is left alone. The Describe functions bind the fields by
 * name and mark as Required those that OnTrigger dereferences without a check; the optional ones
 * are tested for null or passed on as they are.
 */
#include "game/conversation/achievements/AchievementTriggerMethods.h"

#include "framework/platform/achievements/Achievement.h"
#include "game/items/actors/ActorInventory.h"

#include <algorithm>
#include <limits>

namespace Marovane {

namespace {

// A failed query gives false, just as an unlocked achievement does, so callers act only on a
// definite answer.
bool IsKnownToBeLocked(const AchievementKey& achievement) {
    const auto isUnlocked = Achievement::IsAchievementUnlocked(achievement.key);
    return isUnlocked.IsValid() && !isUnlocked.Data();
}

// Hides a failed read behind a default value; a caller that must tell the two apart has to ask the
// service itself.
int ValueOf(const StatKey& stat) {
    return Achievement::GetStatInt(stat.key).ValueOrDefault();
}

} // namespace

void AchievementFlagUnlockTriggerMethod::Describe(TypeBuilder<AchievementFlagUnlockTriggerMethod>& type) {
    type.Field("key", &AchievementFlagUnlockTriggerMethod::key).Required();
}

void AchievementFlagUnlockTriggerMethod::OnTrigger() const {
    if (IsKnownToBeLocked(*key))
        Achievement::UnlockAchievement(key->key);
}

void AchievementCounterUnlockMethod::Describe(TypeBuilder<AchievementCounterUnlockMethod>& type) {
    type.Field("key", &AchievementCounterUnlockMethod::key).Required();
    type.Field("incrementAmountPerTrigger", &AchievementCounterUnlockMethod::incrementAmountPerTrigger);
}

void AchievementCounterUnlockMethod::OnTrigger() const {
    // Not read through ValueOf, since adding to its fallback would replace the stored total with
    // one counted from the default.
    const auto count = Achievement::GetStatInt(key->key);
    if (!count.IsValid())
        return;

    // A total at the top of the range stays there rather than wrapping round to a negative one.
    constexpr std::int64_t least = std::numeric_limits<int>::min();
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    // Added in 64 bits, where two ints can't overflow: 2147483640 + 10 gives 2147483650, which the
    // clamp brings back to 2147483647.
    const std::int64_t total = std::int64_t{count.Data()} + incrementAmountPerTrigger;
    Achievement::SetStat(key->key, static_cast<int>(std::clamp(total, least, most)));
}

void AchievementCounterManyUnlockMethod::Describe(TypeBuilder<AchievementCounterManyUnlockMethod>& type) {
    type.Field("achievementKey", &AchievementCounterManyUnlockMethod::achievementKey).Required();
    type.Field("keys", &AchievementCounterManyUnlockMethod::keys);
    type.Field("atLeast", &AchievementCounterManyUnlockMethod::atLeast);
}

void AchievementCounterManyUnlockMethod::OnTrigger() const {
    // A null entry counts as reached, so it never holds up the unlock. With atLeast at 3, the
    // values 3 and 5 and a null pass, while 3 and 2 don't.
    const auto isReached = [this](const Ref<StatKey>& stat) { return !stat || ValueOf(*stat) >= atLeast; };
    if (IsKnownToBeLocked(*achievementKey) && std::ranges::all_of(keys, isReached))
        Achievement::UnlockAchievement(achievementKey->key);
}

void AchievementFlagUnlockTriggerStatRequirementMethod::Describe(
    TypeBuilder<AchievementFlagUnlockTriggerStatRequirementMethod>& type) {
    using Self = AchievementFlagUnlockTriggerStatRequirementMethod;
    type.Field("key", &Self::key).Required();
    type.Field("statKey", &Self::statKey).Required();
    type.Field("atLeast", &Self::atLeast);
}

void AchievementFlagUnlockTriggerStatRequirementMethod::OnTrigger() const {
    // The statistic is read only if the achievement is known to be locked, and a value equal to
    // atLeast is enough.
    if (IsKnownToBeLocked(*key) && ValueOf(*statKey) >= atLeast)
        Achievement::UnlockAchievement(key->key);
}

void AchievementTriggerSetStatToItemsInLoadout::Describe(
    TypeBuilder<AchievementTriggerSetStatToItemsInLoadout>& type) {
    using Self = AchievementTriggerSetStatToItemsInLoadout;
    type.Field("key", &Self::key);
    type.Field("actor", &Self::actor);
    type.Field("inventory", &Self::inventory);
}

void AchievementTriggerSetStatToItemsInLoadout::OnTrigger() const {
    if (!actor || !key)
        return;

    const IInventory* loadout = Items::ActorInventory::Find(actor->Id(), inventory.get());
    if (!loadout)
        return;

    int carried = 0;
    // Adds up the items, not the stacks: stacks of 3 and 1 give 4.
    for (const ItemStack stack : loadout->GetIterator().ToArray())
        carried += stack.count;

    // With 7 stored, carrying 4 writes 7 again, and carrying 9 writes 9.
    Achievement::SetStat(key->key, std::max(carried, ValueOf(*key)));
}

void AchievementSetToMaxOfFame::Describe(TypeBuilder<AchievementSetToMaxOfFame>& type) {
    type.Field("actor", &AchievementSetToMaxOfFame::actor);
    type.Field("key", &AchievementSetToMaxOfFame::key);
}

} // namespace Marovane
