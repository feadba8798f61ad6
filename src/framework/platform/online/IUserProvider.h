#pragma once

#include "engine/base/AnyValue.h"
#include "framework/services/IProvider.h"
#include "framework/services/results/DataFetchRequest.h"

#include <span>
#include <vector>

// What a platform with player accounts supplies. The game ships none.

namespace Tolvex::Platform {

using namespace Services;

/// Empty for no user.
struct UserId {
    std::string id;

    auto operator<=>(const UserId&) const = default;
};

using UserIds = std::vector<UserId>;

/// What these mean is up to the status provider.
struct UserStatus {
    int status = 0;
    std::string message;
};

class IUserHandle {
public:
    virtual ~IUserHandle() = default;

    virtual UserId Id() const = 0;

    /// The value must be of the type asked for.
    virtual DataFetchRequest<AnyValue> GetUserData(const std::string& key, TypeId type) = 0;
    virtual AsyncRequestPtr<> UpdateUserData(const std::string& key, const std::string& value) = 0;
    virtual AsyncRequestPtr<> PrefetchData(const std::string& key) = 0;
};

/// It can perform requests once the user has logged in. It owns the handles that it answers.
class IUserProvider : public IProvider {
public:
    virtual AsyncRequestPtr<> Login() = 0;
    virtual IUserHandle& GetLocalUser() = 0;
    virtual IUserHandle& GetUser(const UserId& userId) = 0;

    /// The keys name data that it may fetch along with each friend.
    virtual DataFetchRequest<UserIds> GetFriends(std::span<const std::string> preloadKeys) = 0;
    virtual AsyncRequestPtr<> AddFriend(const UserId& userId) = 0;
    virtual AsyncRequestPtr<> RemoveFriend(const UserId& userId) = 0;
};

class IAuthenticationProvider : public IProvider {
public:
    virtual AsyncRequestPtr<> Connect(const UserId& id) = 0;
};

class IUserStatusProvider : public IAuthenticationProvider {
public:
    virtual OperationResult<> AddFriends(const UserIds& users) = 0;
    virtual OperationResult<> RemoveFriends(const UserIds& users) = 0;
    virtual OperationResult<UserStatus> GetUserStatus(const UserId& userId) = 0;
    virtual OperationResult<> SetUserStatus(const UserStatus& status) = 0;
};

} // namespace Tolvex::Platform
