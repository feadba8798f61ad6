/*
 * Turns the text of "meta.json" into a MetaDataObject and back, and converts between that and the
 * SaveFileGlobalData that the game changes. Missing keys read as defaults, but an exception while
 * reading any value makes TryParse refuse the whole text, which lets its caller tell a damaged
 * file from a sparse one. Times are the exception: one that is out of range becomes 0, on reading
 * and on assigning alike.
 */
#include "game/saving/files/MetaDataObject.h"

#include "framework/core/io/Parse.h"
#include "game/saving/forms/JsonValues.h"

namespace Marovane::Saving {
namespace {

using nlohmann::json;

// The first moment that no longer counts: times must lie before it.
constexpr UtcTime EndOfTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);

std::int32_t IntegerOrZero(const json& document, const char* key) {
    return document.contains(key) ? JsonInteger<std::int32_t>(document.at(key)) : 0;
}

/// A time out of range is not worth losing the rest of the file for.
std::int64_t FileTimeOrZero(const json& document, const char* key) {
    // The JSON parser keeps negative numbers as signed, so they give 0 here, as do fractions and
    // texts.
    if (!document.contains(key) || !document.at(key).is_number_unsigned())
        return 0;

    const auto ticks = document.at(key).get<std::uint64_t>();
    // Compares unsigned with signed without converting either, so a value of 2^63 is found too
    // large instead of turning negative. What passes fits the signed result.
    return std::cmp_less(ticks, (EndOfTime - FileTimeEpoch).count()) ? static_cast<std::int64_t>(ticks) : 0;
}

std::map<int, std::string> TextsByNumber(const json& document, const char* key) {
    std::map<int, std::string> texts;
    if (!document.contains(key) || document.at(key).is_null())
        return texts;

    // {"3": "x"} becomes the entry 3 with the text "x". A name that is no number makes value()
    // throw, and a value that is no object makes get_ref throw; TryParse answers none for both.
    for (const auto& [name, value] : document.at(key).get_ref<const json::object_t&>())
        texts[ParseInt(name).value()] = JsonText(value);
    return texts;
}

} // namespace

MetaDataObject MetaDataObject::Parse(std::span<const std::uint8_t> text) {
    return TryParse(text).value_or(MetaDataObject());
}

std::optional<MetaDataObject> MetaDataObject::TryParse(std::span<const std::uint8_t> text) {
    try {
        const json document = json::parse(text.begin(), text.end());
        // Without this, a valid text such as [] would pass as an object with all its keys missing,
        // and its file would be taken for one full of defaults.
        if (!document.is_object())
            return std::nullopt;

        return MetaDataObject{
            .meta = IntegerOrZero(document, "meta"),
            .lastOpenedSlot = IntegerOrZero(document, "lastOpenedSlot"),
            .selectedAvatar = IntegerOrZero(document, "selectedAvatar"),
            .lastPleaseRatePopup = FileTimeOrZero(document, "lastPleaseRatePopup"),
            .selectedAvatarMetadata = TextsByNumber(document, "selectedAvatarMetadata"),
        };
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string MetaDataObject::ToJson() const {
    // The ordered kind keeps the entries in the map's order by number, so 2 comes before 10; the
    // plain kind would sort the names as text.
    auto texts = nlohmann::ordered_json::object();
    for (const auto& [key, text] : selectedAvatarMetadata)
        texts[std::to_string(key)] = text;

    const nlohmann::ordered_json document = {
        {"meta", meta},
        {"lastOpenedSlot", lastOpenedSlot},
        {"selectedAvatar", selectedAvatar},
        {"lastPleaseRatePopup", lastPleaseRatePopup},
        {"selectedAvatarMetadata", texts},
    };
    return JsonDocumentText(document, true);
}

SaveFileGlobalData MetaDataObject::ToGlobalData() const {
    // A `meta` of 3 sets both flags, and one of 2 sets only `didMigration`.
    return {
        .isHalvoUnlocked = (meta & HalvoUnlockBit) != 0,
        .didMigration = (meta & DidMigrationBit) != 0,
        .lastPleaseRatePopup = FileTimeEpoch + UtcTime::duration(lastPleaseRatePopup),
        .mostRecentlyPlayed = {lastOpenedSlot},
        .avatarSelection = AvatarSelectionId(static_cast<std::uint32_t>(selectedAvatar)),
        .avatarSelectionMetadata = std::make_shared<MetadataBlackboard>(selectedAvatarMetadata),
    };
}

void MetaDataObject::Assign(const SaveFileGlobalData& globalData) {
    const UtcTime time = globalData.lastPleaseRatePopup;
    // Keeps to the range that FileTimeOrZero accepts, so a time that is written can also be read
    // back.
    const bool isFileTime = time >= FileTimeEpoch && time < EndOfTime;

    // Built anew from the two flags, so no other bit of an earlier value stays.
    meta =
        (globalData.isHalvoUnlocked ? HalvoUnlockBit : 0) | (globalData.didMigration ? DidMigrationBit : 0);
    // Ids above 2147483647 are stored as negative numbers, and ToGlobalData casts them back:
    // 4294967295 is kept as -1.
    selectedAvatar = static_cast<std::int32_t>(globalData.avatarSelection.id);
    lastPleaseRatePopup = isFileTime ? (time - FileTimeEpoch).count() : 0;
    selectedAvatarMetadata = globalData.avatarSelectionMetadata->Entries();
}

} // namespace Marovane::Saving
