#pragma once

#include "game/saving/files/SaveFileGlobalData.h"

#include <span>

namespace Marovane::Saving {

/// The content of "meta.json" (docs/formats.md), under the names that the file uses.
struct MetaDataObject {
    static constexpr int HalvoUnlockBit = 1;
    static constexpr int DidMigrationBit = 2;

    /// All defaults for a text that is not such an object.
    static MetaDataObject Parse(std::span<const std::uint8_t> text);
    /// None for a text that is not such an object.
    static std::optional<MetaDataObject> TryParse(std::span<const std::uint8_t> text);
    std::string ToJson() const;

    /// With a blackboard of its own.
    SaveFileGlobalData ToGlobalData() const;

    /// Takes everything but the slot.
    void Assign(const SaveFileGlobalData& globalData);

    bool operator==(const MetaDataObject&) const = default;

    std::int32_t meta = 0;
    std::int32_t lastOpenedSlot = 0;
    std::int32_t selectedAvatar = 0;
    std::int64_t lastPleaseRatePopup = 0; ///< In units of 100 ns since FileTimeEpoch.
    std::map<int, std::string> selectedAvatarMetadata;
};

} // namespace Marovane::Saving
