#pragma once

#include "game/contracts/avatars/AvatarSelectionId.h"
#include "game/contracts/saving/SaveFileHandle.h"
#include "game/saving/files/MetadataBlackboard.h"

#include <chrono>
#include <memory>

namespace Marovane::Saving {

/// A moment in UTC. Unlike the system clock's own time point it reaches back to 1601, where file times start.
using UtcTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

inline constexpr UtcTime FileTimeEpoch = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

/// What belongs to the player and not to one slot. Get it from SaveFile, change it and store it back.
struct SaveFileGlobalData {
    bool isHalvoUnlocked = false; ///< Whether the guest character can be chosen.
    bool didMigration = false;
    UtcTime lastPleaseRatePopup = FileTimeEpoch;
    SaveFileHandle mostRecentlyPlayed; ///< Read from the file, and never stored.
    AvatarSelectionId avatarSelection;

    /// The chosen avatar's own data. Never null; copies of the record share it.
    std::shared_ptr<MetadataBlackboard> avatarSelectionMetadata = std::make_shared<MetadataBlackboard>();
};

} // namespace Marovane::Saving
