/*
 * Declares the service through which a game reaches an online catalogue of items. Calls that take
 * time give back an operation that ends later, while the path and the state of an item are
 * answered at once. Private helpers fetch an item's handle, relay a call to it or start a query,
 * and they share one guard on the provider.
 */
#pragma once

#include "framework/platform/online/IUserContentProvider.h"
#include "framework/platform/online/RelayService.h"

namespace Tolvex::Platform::UserContent {

/// Publishes, finds and downloads what players have made. A handle or a query that the provider refuses fails the
/// call with that code, and is not logged.
class UserContentService final : public RelayService {
public:
    using Search = AsyncOperationPtr<UserContentQueryResult>;

    UserContentService(IServiceMonitor& monitor, std::unique_ptr<IUserContentProvider> provider);

    // Like CanPerformRequests, this answers false when there is no provider, so it can be asked of
    // a service built with null.
    bool IsServiceEnabled() const { return provider && provider->IsServiceEnabled(); }
    bool CanPerformRequests() const { return provider && provider->CanPerformRequests(); }

    AsyncOperationPtr<CreateItemData> CreateItem(bool isShownToOthers);

    /// Submits nothing, and fails, once the provider refuses one of the fields.
    AsyncOperationPtr<> UpdateItem(UserContentId item, UserContentPublishItemUpdateFields data,
                                   UCUpdateFields fields, std::string changeNote);

    // From here to SetUserItemVote, each call looks up the item's handle anew, and the service
    // keeps none between calls.
    OperationResult<DownloadedItemInfo> GetUserContentPath(const UserContentId& item);
    OperationResult<UGCItemState> GetItemState(const UserContentId& item);
    AsyncOperationPtr<DownloadedItemInfo> DownloadItem(const UserContentId& item, bool highPriority);
    AsyncOperationPtr<> SubscribeToItem(const UserContentId& item);
    AsyncOperationPtr<> UnsubscribeToItem(const UserContentId& item);
    AsyncOperationPtr<> StartPlaytimeTracking(const UserContentId& item);
    AsyncOperationPtr<> StopPlaytimeTracking(const UserContentId& item);
    AsyncOperationPtr<UserContentVoteResult> GetUserItemVote(const UserContentId& item);
    AsyncOperationPtr<> SetUserItemVote(const UserContentId& item, bool voteUp);

    // The page wanted is part of `search`, so reading on means calling again with another page.
    Search SearchItems(UGCSortMode sortMode, const UserContentSearchParams& search);
    Search SearchItemsSubscribed(UGCUserList listType, UGCUserSortOrder sortOrder,
                                 const UserContentSearchParams& search);
    Search SearchItemsUser(const AccountId& account, UGCUserList listType, UGCUserSortOrder sortOrder,
                           const UserContentSearchParams& search);
    Search GetItemDetails(const std::vector<UserContentId>& items);

private:
    // Worked out on each call and not stored, so a provider that becomes ready later is noticed.
    ServiceResultCode Guard() const { return CheckProvider(provider.get()); }
    OperationResult<std::shared_ptr<IUserContentItemHandle>> HandleOf(const UserContentId& item);

    // Has no body here because only the source file uses it. A call from elsewhere would not
    // compile, as the return type could not be deduced.
    template<class Method, class... Arguments>
    auto RelayToItem(const UserContentId& item, Method method, Arguments... arguments);

    // Calls `create` at most once, and not at all if the guard refuses.
    Search StartQuery(const UserContentSearchParams& search,
                      const std::function<IUserContentProvider::Query()>& create);
    Routine RunQuery(ServiceOperationPtr<UserContentQueryResult> operation,
                     std::shared_ptr<IUserContentRequestHandle> query);
    Routine RunUpdate(ServiceOperationPtr<> operation, UserContentId item,
                      UserContentPublishItemUpdateFields data, UCUpdateFields fields, std::string changeNote);

    // Owned by the service alone; Guard only lends it out as a raw pointer.
    std::unique_ptr<IUserContentProvider> provider;
};

} // namespace Tolvex::Platform::UserContent
