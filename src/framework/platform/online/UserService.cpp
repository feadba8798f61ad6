/*
 * Logs the player in and answers calls on the account, friends, user data and presence from two
 * providers. Login and friend changes go to the user provider first and to the status provider
 * only after that succeeded, so presence follows what the account already holds. The other calls
 * go to a single provider behind a guard.
 */
#include "framework/platform/online/UserService.h"

namespace Tolvex::Platform {

UserService::UserService(IServiceMonitor& monitor, std::unique_ptr<IUserProvider> userProvider,
                         std::unique_ptr<IUserStatusProvider> userStatusProvider)
    : RelayService(monitor, "UserService"),
      userProvider(std::move(userProvider)),
      userStatusProvider(std::move(userStatusProvider)) {}

AsyncOperationPtr<> UserService::Login() {
    // Asks for less than the friend calls do with RequireProviders. IsLoggedIn reads
    // CanPerformRequests, so requiring that here would turn away a player who has yet to log in.
    return StartConditional().RequireProvidersEnabled(userProvider).StartOperation(&UserService::RunLogin);
}

Routine UserService::RunLogin(ServiceOperationPtr<> operation) {
    LogInfo("Logging in user");
    const auto request = userProvider->Login();
    co_await request;

    LogInfo("Check Result");
    // Has to come before ConnectStatus, which reads the id of the user who has just logged in.
    if (!RequestResultCheck(*request, *operation))
        co_return;

    LogInfo("Logged In");
    // The operation finishes only after this step, so a slow status connection makes the login
    // last longer.
    if (userStatusProvider)
        co_await ConnectStatus();

    LogInfo("Successfully logged in");
    operation->Finish();
}

Routine UserService::ConnectStatus() {
    LogInfo("Connecting UserStatus");
    const auto connection = userStatusProvider->Connect(userProvider->GetLocalUser().Id());
    co_await connection;
    // The friends are of use only to a connected status provider, so they are not fetched without
    // one.
    if (!connection->IsSuccess())
        co_return LogError("Failed to connect for status updates", connection->ResultCode());

    const DataFetchRequest<UserIds> friends = userProvider->GetFriends({});
    co_await friends.YieldForBestResult();
    // The test is for data and not for success, so a list that did arrive is used whatever code
    // came with it.
    if (!friends.HasData())
        co_return LogError("Failed to fetch friends", friends.RelevantCode());

    if (const OperationResult<> added = userStatusProvider->AddFriends(friends.BestData()); !added.IsValid())
        LogError("Failed to add initial friends for status updates", added.ResultCode());
}

OperationResult<UserId> UserService::GetLocalUser() const {
    return Answer(Guard(), [&] { return OperationResult<UserId>(userProvider->GetLocalUser().Id()); });
}

DataFetchRequest<UserIds> UserService::GetFriends(std::span<const std::string> preloadKeys) const {
    return Answer(Guard(), [&] { return userProvider->GetFriends(preloadKeys); });
}

AsyncOperationPtr<> UserService::AddFriend(UserId userId) {
    // Adding and removing share ChangeFriend; the last argument is true for adding.
    return StartConditional()
        .RequireProviders(userProvider)
        .StartOperation(&UserService::ChangeFriend, userId, true);
}

AsyncOperationPtr<> UserService::RemoveFriend(UserId userId) {
    return StartConditional()
        .RequireProviders(userProvider)
        .StartOperation(&UserService::ChangeFriend, userId, false);
}

Routine UserService::ChangeFriend(ServiceOperationPtr<> operation, UserId userId, bool isAdded) {
    const auto request = isAdded ? userProvider->AddFriend(userId) : userProvider->RemoveFriend(userId);
    co_await request;
    if (!RequestResultCheck(*request, *operation))
        co_return;

    // A status provider that cannot serve is passed over without a warning. ConnectStatus fetches
    // the friends afresh, so a later login makes up for the change skipped here.
    if (userStatusProvider && userStatusProvider->CanPerformRequests()) {
        const OperationResult<> told =
            isAdded ? userStatusProvider->AddFriends({userId}) : userStatusProvider->RemoveFriends({userId});
        // The account has already changed by now, so failing the operation would misreport it.
        if (!told.IsValid())
            LogWarning(
                fmt::format("Failed to {} friend for status message updates", isAdded ? "add" : "remove"),
                told.ResultCode());
    }
    operation->Finish();
}

AsyncOperationPtr<> UserService::PrefetchData(const UserId& userId, const std::string& key) {
    return Relay(Guard(), [&] { return userProvider->GetUser(userId).PrefetchData(key); });
}

DataFetchRequest<AnyValue> UserService::GetUserData(const UserId& userId, const std::string& key,
                                                    TypeId type) const {
    return Answer(Guard(), [&] {
        // An id can be empty when User::LocalUser has fallen back to a default one. It is refused
        // here with a code that tells the reason, before the provider is asked for a user.
        if (userId.id.empty())
            return DataFetchRequest<AnyValue>::Fail(ServiceResultCode::InvalidID);
        return userProvider->GetUser(userId).GetUserData(key, type);
    });
}

AsyncOperationPtr<> UserService::UpdateData(const std::string& key, const std::string& value) {
    // Takes no user id, since only the local user's data can be written through this service.
    return Relay(Guard(), [&] { return userProvider->GetLocalUser().UpdateUserData(key, value); });
}

OperationResult<UserStatus> UserService::GetUserStatus(const UserId& userId) const {
    // Checks the status provider directly, because Guard looks at the user provider only.
    return Answer(CheckProvider(userStatusProvider.get()),
                  [&] { return userStatusProvider->GetUserStatus(userId); });
}

OperationResult<> UserService::SetUserStatus(const UserStatus& status) {
    return Answer(CheckProvider(userStatusProvider.get()),
                  [&] { return userStatusProvider->SetUserStatus(status); });
}

} // namespace Tolvex::Platform
