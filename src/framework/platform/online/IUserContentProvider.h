/*
 * Splits work on user content between a provider and three kinds of handle. An update handle
 * collects changes through its setters until SubmitItemUpdate sends them, a query handle is
 * adjusted before SendRequest, and an item handle covers download, subscription, playtime and
 * votes for one item. Obtaining a handle answers at once, while the longer work comes back through
 * requests.
 */
#pragma once

#include "framework/platform/online/UserContentTypes.h"
#include "framework/services/IProvider.h"
#include "framework/services/results/AsyncRequest.h"
#include "framework/services/results/OperationResult.h"

// What a platform with a catalogue supplies, as far as the service asks for it. The game ships none.

namespace Tolvex::Platform::UserContent {

using namespace Services;

/// Each setter answers whether the value was accepted.
class IUserContentUpdateHandle {
public:
    virtual ~IUserContentUpdateHandle() = default;

    virtual bool SetItemTitle(const std::string& title) = 0;
    virtual bool SetItemDescription(const std::string& description) = 0;
    virtual bool SetItemTags(const std::vector<std::string>& tags) = 0;
    virtual bool SetItemMetaData(const std::string& metadata) = 0;
    virtual bool SetItemVisibility(UGCUpdateVisibility visibility) = 0;
    virtual bool SetItemPreview(const std::string& path) = 0;
    virtual bool SetItemContent(const std::string& contentFolder) = 0;

    // Ends the sequence that BeginUpdateItem opens. The setters answer for single values only, so
    // whether the update as a whole succeeded is known from this request alone.
    virtual AsyncRequestPtr<UserContentSubmitResult> SubmitItemUpdate(const std::string& changeNote) = 0;
    virtual float GetUploadProgress() const = 0;
};

/// A query. Destroying it releases it.
class IUserContentRequestHandle {
public:
    // The place for an implementer to release the query, as the interface has no separate call for
    // it.
    virtual ~IUserContentRequestHandle() = default;

    virtual bool SetSearchText(const std::string& searchText) = 0;
    virtual bool SetReturnOnlyIDs(bool onlyIds) = 0;
    virtual AsyncRequestPtr<UserContentQueryResult> SendRequest() = 0;
};

// Bound to one item by GetContentHandle, which is why no method here takes an id.
class IUserContentItemHandle {
public:
    virtual ~IUserContentItemHandle() = default;

    virtual OperationResult<DownloadedItemInfo> GetPath() = 0;
    virtual UGCItemState GetItemState() = 0;
    // Gives the same kind of information as GetPath, but through a request that may finish later.
    virtual AsyncRequestPtr<DownloadedItemInfo> Download(bool highPriority) = 0;
    virtual AsyncRequestPtr<> SubscribeToUGCItem() = 0;
    virtual AsyncRequestPtr<> UnsubscribeToUGCItem() = 0;
    virtual AsyncRequestPtr<> StartPlaytimeTracking() = 0;
    virtual AsyncRequestPtr<> StopPlaytimeTracking() = 0;
    virtual AsyncRequestPtr<UserContentVoteResult> GetUserItemVote() = 0;
    virtual AsyncRequestPtr<> SetUserItemVote(bool voteUp) = 0;
};

class IUserContentProvider : public IProvider {
public:
    using Query = OperationResult<std::shared_ptr<IUserContentRequestHandle>>;

    // Takes no title, tags or files; those are set afterwards through an update handle.
    virtual AsyncRequestPtr<CreateItemData> CreateItem(bool isShownToOthers) = 0;
    virtual OperationResult<std::shared_ptr<IUserContentUpdateHandle>>
    BeginUpdateItem(const UserContentId& item) = 0;

    /// The handle's requests must not depend on the handle staying alive.
    virtual OperationResult<std::shared_ptr<IUserContentItemHandle>>
    GetContentHandle(const UserContentId& item) = 0;
    // Needs no handle, and takes an ItemId where the other item calls take a UserContentId.
    virtual AsyncRequestPtr<ItemData> ReadUGCItem(const ItemId& itemId) = 0;

    // A query can fail twice: this result tells whether the handle could be made, and the request
    // from SendRequest tells how the query itself went.
    virtual Query CreateQueryAllUGCRequest(UGCSortMode sortMode, UGCMatchingTypes match,
                                           std::uint32_t page) = 0;
    // Has no page, as the caller names the items one by one.
    virtual Query CreateQueryUGCDetailsRequest(const std::vector<UserContentId>& items) = 0;
    virtual Query CreateQueryUserUGCRequest(const AccountId& account, UGCUserList listType,
                                            UGCMatchingTypes match, UGCUserSortOrder sortOrder,
                                            std::uint32_t page) = 0;
    // The same choices as CreateQueryUserUGCRequest, but without an account to name.
    virtual Query CreateQuerySelfUGCRequest(UGCUserList listType, UGCMatchingTypes match,
                                            UGCUserSortOrder sortOrder, std::uint32_t page) = 0;
};

} // namespace Tolvex::Platform::UserContent
