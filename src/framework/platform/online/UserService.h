/*
 * Declares the account service and a static facade for code that holds no pointer to it. A facade
 * call checks that the service is there and hands over to it, and the service passes the call on
 * to one of its two providers. Typed user data takes one step more: the facade asks for a value of
 * the wanted type and unpacks the answer.
 */
#pragma once

#include "framework/platform/online/IUserProvider.h"
#include "framework/platform/online/RelayService.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

/// The player's account, friends, data and presence. A failure of presence is logged, and fails nothing else.
class UserService final : public RelayService {
public:
    /// Either provider may be null.
    UserService(IServiceMonitor& monitor, std::unique_ptr<IUserProvider> userProvider,
                std::unique_ptr<IUserStatusProvider> userStatusProvider);

    // No flag is kept for the login: the answer is whatever the provider says now, so it can turn
    // false again without a call to this service.
    bool IsLoggedIn() const { return userProvider && userProvider->CanPerformRequests(); }
    AsyncOperationPtr<> Login();
    OperationResult<UserId> GetLocalUser() const;

    // The span does not own its strings, so the caller has to keep them alive at least for the
    // length of the call.
    DataFetchRequest<UserIds> GetFriends(std::span<const std::string> preloadKeys) const;
    AsyncOperationPtr<> AddFriend(UserId userId);
    AsyncOperationPtr<> RemoveFriend(UserId userId);

    AsyncOperationPtr<> PrefetchData(const UserId& userId, const std::string& key);
    // `type` names the type that the value should hold, and the caller has to unpack it as exactly
    // that type.
    DataFetchRequest<AnyValue> GetUserData(const UserId& userId, const std::string& key, TypeId type) const;
    AsyncOperationPtr<> UpdateData(const std::string& key, const std::string& value);

    OperationResult<UserStatus> GetUserStatus(const UserId& userId) const;
    OperationResult<> SetUserStatus(const UserStatus& status);

private:
    ServiceResultCode Guard() const { return CheckProvider(userProvider.get()); }
    Routine RunLogin(ServiceOperationPtr<> operation);
    // Tests neither for a status provider nor for a logged in user, so RunLogin has to make sure
    // of both first. It takes no operation and can report a failure only in the log.
    Routine ConnectStatus();
    Routine ChangeFriend(ServiceOperationPtr<> operation, UserId userId, bool isAdded);

    std::unique_ptr<IUserProvider> userProvider;
    std::unique_ptr<IUserStatusProvider> userStatusProvider;
};

/// Without a service its data requests answer Failure, and everything else Disabled.
struct User : StaticServiceAccessor<UserService> {
    static bool IsLoggedIn() { return Forward(&UserService::IsLoggedIn); }
    static AsyncOperationPtr<> Login() { return Forward(&UserService::Login); }
    // Drops the code of a failure and gives a default id instead. Use the service's GetLocalUser
    // where the reason matters.
    static UserId LocalUser() { return Forward(&UserService::GetLocalUser).ValueOrDefault(); }

    static DataFetchRequest<UserIds> GetFriends(std::span<const std::string> preloadKeys = {}) {
        return IsAvailable() ? Service()->GetFriends(preloadKeys) : DataFetchRequest<UserIds>::Fail();
    }
    static AsyncOperationPtr<> AddFriend(const UserId& userId) {
        return Forward(&UserService::AddFriend, userId);
    }
    static AsyncOperationPtr<> RemoveFriend(const UserId& userId) {
        return Forward(&UserService::RemoveFriend, userId);
    }

    static AsyncOperationPtr<> PrefetchData(const UserId& userId, const std::string& key) {
        return Forward(&UserService::PrefetchData, userId, key);
    }

    template<class T>
    static DataFetchRequest<T> GetUserData(const UserId& userId, const std::string& key) {
        if (!IsAvailable())
            return DataFetchRequest<T>::Fail();

        // Converting would turn every code into Failure.
        const DataFetchRequest<AnyValue> request = Service()->GetUserData(userId, key, TypeId::Of<T>());
        // Only a request that has ended without data is answered here, with its own code. One that
        // is still running, or has data, goes on to Convert.
        if (request.IsFinished() && !request.HasData())
            return DataFetchRequest<T>::Fail(request.RelevantCode());
        // An empty value becomes T(), so it reads as 0 for an int and as "" for a string. Without
        // the test the cast would throw.
        return request.Convert(
            [](const AnyValue& value) { return value.has_value() ? std::any_cast<T>(value) : T(); });
    }

    template<class T>
    static DataFetchRequest<T> GetLocalUserData(const std::string& key) {
        // The local user is looked up on each call, so the id is that of whoever is logged in at
        // the time.
        return GetUserData<T>(LocalUser(), key);
    }

    static DataFetchRequest<std::string> GetUserDataRaw(const UserId& userId, const std::string& key) {
        // Still asks the provider for a std::string, so nothing is converted from another type.
        return GetUserData<std::string>(userId, key);
    }

    static AsyncOperationPtr<> UpdateData(const std::string& key, const std::string& value) {
        return Forward(&UserService::UpdateData, key, value);
    }

    static OperationResult<UserStatus> GetUserStatus(const UserId& userId) {
        return Forward(&UserService::GetUserStatus, userId);
    }
    static OperationResult<> SetUserStatus(const UserStatus& status) {
        return Forward(&UserService::SetUserStatus, status);
    }
};

} // namespace Tolvex::Platform
