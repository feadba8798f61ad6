/*
 * Carries calls about published items to the provider, behind a check that it can serve. Calls on
 * a single item first fetch that item's handle and then run on it, while searches create a query,
 * set its options and send it. Publishing takes more steps: the chosen fields are set on an update
 * handle, the update is submitted, and its progress is polled until it ends. A refusal on the way
 * ends the call early with a failed result.
 */
#include "framework/platform/online/UserContentService.h"

namespace Tolvex::Platform::UserContent {
namespace {

/// Stops at the first value that is refused.
bool ApplyFields(IUserContentUpdateHandle& update, const UserContentPublishItemUpdateFields& data,
                 UCUpdateFields fields) {
    using enum UCUpdateFields;
    // A field is skipped when adding its bit changes the mask, which means that the bit was not
    // there. With Title | Tags = 66, Title gives 66 | 2 = 66 and is applied, while Content gives
    // 66 | 1 = 67 and is skipped. Everything is -1, with all bits set, so it skips nothing.
    const auto skips = [fields](UCUpdateFields field) { return (fields | field) != fields; };
    // Each term is true when its field is skipped or its setter accepts the value, so && moves on
    // only after a success. With Nothing no setter runs and the answer is true. Fields set before
    // a refusal stay on the handle, so the caller must not submit it then.
    return (skips(Title) || update.SetItemTitle(data.title)) &&
           (skips(Description) || update.SetItemDescription(data.description)) &&
           (skips(Tags) || update.SetItemTags(data.tags)) &&
           (skips(MetaData) || update.SetItemMetaData(data.metaData)) &&
           (skips(Visibility) || update.SetItemVisibility(data.visibility)) &&
           (skips(Preview) || update.SetItemPreview(data.previewPath)) &&
           (skips(Content) || update.SetItemContent(data.contentFolder));
}

} // namespace

UserContentService::UserContentService(IServiceMonitor& monitor,
                                       std::unique_ptr<IUserContentProvider> provider)
    : RelayService(monitor, "UserContentService"), provider(std::move(provider)) {}

AsyncOperationPtr<CreateItemData> UserContentService::CreateItem(bool isShownToOthers) {
    // The lambda can capture by reference because Relay calls it before returning, or not at all
    // when the guard refuses.
    return Relay(Guard(), [&] { return provider->CreateItem(isShownToOthers); });
}

AsyncOperationPtr<> UserContentService::UpdateItem(UserContentId item,
                                                   UserContentPublishItemUpdateFields data,
                                                   UCUpdateFields fields, std::string changeNote) {
    // The arguments are moved into the routine, which may still be running when the caller's own
    // are gone.
    return StartConditional().RequireProviders(provider).StartOperation(
        &UserContentService::RunUpdate, std::move(item), std::move(data), fields, std::move(changeNote));
}

// Parameters taken by value live in the coroutine frame, so they last until the routine ends.
Routine UserContentService::RunUpdate(ServiceOperationPtr<> operation, UserContentId item,
                                      UserContentPublishItemUpdateFields data, UCUpdateFields fields,
                                      std::string changeNote) {
    const auto update = provider->BeginUpdateItem(item);
    if (!RequestResultCheck(update, *operation))
        co_return;
    // The setters answer only true or false, so there is no code to pass on and the general
    // Failure is used.
    if (!ApplyFields(*update.Data(), data, fields))
        co_return operation->Fail(ServiceResultCode::Failure);

    const auto submission = update.Data()->SubmitItemUpdate(changeNote);
    // Polls the submission instead of awaiting it, so that progress can be passed on between
    // frames. The update handle is kept for the whole loop because the progress is read from it,
    // not from the submission. If there is nothing to wait for, no progress is reported.
    while (submission->KeepWaiting()) {
        operation->UpdateProgress(update.Data()->GetUploadProgress());
        co_await NextFrame{};
    }

    // The end of the wait says nothing about success, so the result still has to be checked before
    // the operation finishes.
    if (RequestResultCheck(*submission, *operation))
        operation->Finish();
}

OperationResult<std::shared_ptr<IUserContentItemHandle>>
UserContentService::HandleOf(const UserContentId& item) {
    // The guard is applied here, so the calls that start from a handle need not repeat it: its
    // code comes back as the code of the handle.
    return Answer(Guard(), [&] { return provider->GetContentHandle(item); });
}

// Runs a member function of the item's handle as an operation. It has to be defined above its
// callers, since its return type is deduced from the body.
template<class Method, class... Arguments>
auto UserContentService::RelayToItem(const UserContentId& item, Method method, Arguments... arguments) {
    // The handle's code becomes the guard of the relayed call. A refused handle thus fails the
    // operation with the same code, and the lambda that dereferences it is not run. For
    // DownloadItem the lambda amounts to handle->Download(highPriority).
    const auto handle = HandleOf(item);
    return Relay(handle.ResultCode(), [&] { return (*handle.Data().*method)(arguments...); });
}

OperationResult<DownloadedItemInfo> UserContentService::GetUserContentPath(const UserContentId& item) {
    const auto handle = HandleOf(item);
    return Answer(handle.ResultCode(), [&] { return handle.Data()->GetPath(); });
}

OperationResult<UGCItemState> UserContentService::GetItemState(const UserContentId& item) {
    const auto handle = HandleOf(item);
    // Answer takes its type from the lambda and calls Fail on that type when refused, so the state
    // is wrapped in an OperationResult.
    return Answer(handle.ResultCode(),
                  [&] { return OperationResult<UGCItemState>(handle.Data()->GetItemState()); });
}

AsyncOperationPtr<DownloadedItemInfo> UserContentService::DownloadItem(const UserContentId& item,
                                                                       bool highPriority) {
    return RelayToItem(item, &IUserContentItemHandle::Download, highPriority);
}

AsyncOperationPtr<> UserContentService::SubscribeToItem(const UserContentId& item) {
    return RelayToItem(item, &IUserContentItemHandle::SubscribeToUGCItem);
}

AsyncOperationPtr<> UserContentService::UnsubscribeToItem(const UserContentId& item) {
    return RelayToItem(item, &IUserContentItemHandle::UnsubscribeToUGCItem);
}

AsyncOperationPtr<> UserContentService::StartPlaytimeTracking(const UserContentId& item) {
    return RelayToItem(item, &IUserContentItemHandle::StartPlaytimeTracking);
}

AsyncOperationPtr<> UserContentService::StopPlaytimeTracking(const UserContentId& item) {
    return RelayToItem(item, &IUserContentItemHandle::StopPlaytimeTracking);
}

AsyncOperationPtr<UserContentVoteResult> UserContentService::GetUserItemVote(const UserContentId& item) {
    return RelayToItem(item, &IUserContentItemHandle::GetUserItemVote);
}

AsyncOperationPtr<> UserContentService::SetUserItemVote(const UserContentId& item, bool voteUp) {
    return RelayToItem(item, &IUserContentItemHandle::SetUserItemVote, voteUp);
}

UserContentService::Search UserContentService::SearchItems(UGCSortMode sortMode,
                                                           const UserContentSearchParams& search) {
    // Only the type and page of the search go into creating the query; StartQuery sets the rest on
    // it.
    return StartQuery(
        search, [&] { return provider->CreateQueryAllUGCRequest(sortMode, search.searchType, search.page); });
}

UserContentService::Search UserContentService::SearchItemsSubscribed(UGCUserList listType,
                                                                     UGCUserSortOrder sortOrder,
                                                                     const UserContentSearchParams& search) {
    return StartQuery(search, [&] {
        return provider->CreateQuerySelfUGCRequest(listType, search.searchType, sortOrder, search.page);
    });
}

UserContentService::Search UserContentService::SearchItemsUser(const AccountId& account, UGCUserList listType,
                                                               UGCUserSortOrder sortOrder,
                                                               const UserContentSearchParams& search) {
    return StartQuery(search, [&] {
        return provider->CreateQueryUserUGCRequest(account, listType, search.searchType, sortOrder,
                                                   search.page);
    });
}

UserContentService::Search UserContentService::GetItemDetails(const std::vector<UserContentId>& items) {
    // Default parameters leave fileIdsOnly false. Their type and page go unread, as this query is
    // created from the ids alone.
    return StartQuery({}, [&] { return provider->CreateQueryUGCDetailsRequest(items); });
}

// Every search ends up here. `create` is called before this returns, which is why the callers'
// lambdas can refer to their own parameters.
UserContentService::Search
UserContentService::StartQuery(const UserContentSearchParams& search,
                               const std::function<IUserContentProvider::Query()>& create) {
    const IUserContentProvider::Query query = Answer(Guard(), create);
    // The query and the operation have different types, so the code is carried over into a failed
    // operation by hand.
    if (!query.IsValid())
        return FailedOp<UserContentQueryResult>(query.ResultCode());

    // Options have to be set before RunQuery starts, since that is what sends the request.
    query.Data()->SetSearchText(search.searchText);
    query.Data()->SetReturnOnlyIDs(search.fileIdsOnly);
    return StartOperation(&UserContentService::RunQuery, query.Data());
}

/// The routine holds the query, which is so released however the routine ends.
Routine UserContentService::RunQuery(ServiceOperationPtr<UserContentQueryResult> operation,
                                     std::shared_ptr<IUserContentRequestHandle> query) {
    // AwaitRequest finishes or fails the operation itself, so nothing is left to do after it.
    co_await AwaitRequest(operation, query->SendRequest());
}

} // namespace Tolvex::Platform::UserContent
