/*
 * Holds the plain data that passes between callers, the user content service and its provider.
 * Enums choose what to search, how to sort it and which fields an update touches. Structs carry
 * the parameters in and bring item details, votes and download information back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Things that players make and share through an online catalogue. Some of these names are also the game's.
namespace Tolvex::Platform::UserContent {

// The ids in this group each wrap a string in a type of their own, so the compiler refuses an
// account where an item is expected.
struct AccountId {
    std::string id;
};

/// A stored file.
struct ItemId {
    std::string id;
};

/// A published item.
struct UserContentId {
    std::string id;
};

// Bit flags, so that one value can name several fields: Title | Tags is 2 | 64 = 66. A new field
// needs a free bit, the next being 128, and a term in ApplyFields, without which its flag would
// have no effect.
enum class UCUpdateFields {
    Nothing = 0,
    Content = 1,
    Title = 2,
    Description = 4,
    MetaData = 8,
    Visibility = 16,
    Preview = 32,
    Tags = 64,
    // In two's complement -1 has every bit set, so this also covers flags added later.
    Everything = -1,
};

// A scoped enum has no | of its own, hence the way through int. The result need not be a named
// value, as 66 shows. ApplyFields also uses this operator to test whether a flag is set.
constexpr UCUpdateFields operator|(UCUpdateFields a, UCUpdateFields b) {
    return static_cast<UCUpdateFields>(static_cast<int>(a) | static_cast<int>(b));
}

enum class UGCUpdateVisibility { Public, Friends, Private };

/// Flags.
enum class UGCItemState {
    // Several can hold at once: 1 + 4 + 8 = 13 is subscribed, installed and in need of an update.
    // No operators are declared for this enum here, so testing a flag takes a cast.
    None = 0,
    Subscribed = 1,
    LegacyItem = 2,
    Installed = 4,
    NeedsUpdate = 8,
    Donwloading = 16,
    DonloadPending = 32,
};

enum class UGCMatchingTypes {
    // Starting at -1 makes Items 0, and the rest count up from there to GameManagedItems at 12. A
    // value put in the middle would shift those after it.
    All = -1,
    Items,
    ItemsMicrotransactions,
    ItemsReadyToUse,
    Collections,
    Artwork,
    Videos,
    Screenshots,
    AllGuides,
    WebGuides,
    IntegratedGuides,
    UsableInGame,
    ControllerBindings,
    GameManagedItems,
};

enum class UGCUserList {
    Published,
    VotedOn,
    VotedUp,
    VotedDown,
    WillVoteLater,
    Favorited,
    Subscribed,
    UsedOrPlayed,
    Followed
};

enum class UGCUserSortOrder {
    CreationOrderDesc,
    CreationOrderAsc,
    TitleAsc,
    LastUpdatedDesc,
    SubscriptionDateDesc,
    VoteScoreDesc,
    ForModeration
};

enum class UGCSortMode {
    RankedByVote,
    RankedByPublicationDate,
    AcceptedForGameRankedByAcceptanceDate,
    RankedByTrend,
    FavoritedByFriendsRankedByPublicationDate,
    CreatedByFriendsRankedByPublicationDate,
    RankedByNumTimesReported,
    CreatedByFollowedUsersRankedByPublicationDate,
    NotYetRated,
    RankedByTotalVotesAsc,
    RankedByVotesUp,
    RankedByTextSearch,
    RankedByTotalUniqueSubscriptions,
    RankedByPlaytimeTrend,
    RankedByTotalPlayTime,
    RankedByAveragePlaytimeTrend,
    RankedByLifetimeAveragePlaytime,
    RankedByPlaytimeSessionsTrend,
    RankedByLifetimePlaytimeSessions,
};

struct UserContentDetails {
    std::string fileId;
    // False until it is set, so a default entry does not pass for a real item.
    bool valid = false;
    std::string metadata;
    std::string creatorAppId;
    std::string consumerAppId;
    std::string title;
    std::string description;
    std::string ownerId;
    std::uint32_t timeCreated = 0;
    std::uint32_t timeUpdated = 0;
    std::uint32_t timeAddedToUserList = 0;
    bool wasBanned = false;
    bool acceptedForUse = false;
    bool tagsTruncated = false;
    std::string tags;
    std::string fileHandle;
    std::string previewFileHandle;
    std::string fileName;
    int fileSize = 0;
    int previewFileSize = 0;
    std::string url;
    std::uint32_t votesUp = 0;
    std::uint32_t votesDown = 0;
    float score = 0.0f;
    std::uint32_t numChildren = 0;
};

struct UserContentQueryResult {
    // Speaks for the answer as a whole; each item has a `valid` of its own.
    bool isValid = false;
    std::vector<UserContentDetails> items;
};

// The id is what UpdateItem needs to fill in the new item.
struct CreateItemData {
    UserContentId fileId;
    bool needsToAcceptLegalAgreement = false;
};

struct UserContentSubmitResult {
    std::string fileId;
    bool needsToAcceptLegalAgreement = false;
};

struct DownloadedItemInfo {
    std::string path;
    std::uint32_t timeStamp = 0;
    std::uint64_t sizeOnDisk = 0;
};

struct UserContentVoteResult {
    bool votedUp = false;
    bool votedDown = false;
    bool skippedVoting = false;
};

struct ItemData {
    std::vector<std::uint8_t> bytes;
};

// A member is read only if its flag is among the UCUpdateFields passed along with it, so the
// others can stay at their defaults.
struct UserContentPublishItemUpdateFields {
    std::string contentFolder;
    std::string title;
    std::string description;
    std::string metaData;
    // Public by default, yet sent only with the Visibility flag, so changing just the title leaves
    // the visibility alone.
    UGCUpdateVisibility visibility = UGCUpdateVisibility::Public;
    std::string previewPath;
    std::vector<std::string> tags;
};

struct UserContentSearchParams {
    UGCMatchingTypes searchType = UGCMatchingTypes::Items;
    std::uint32_t page = 0;
    std::string searchText;
    bool fileIdsOnly = false;
};

} // namespace Tolvex::Platform::UserContent
