/*
 * Declares text chat in three layers: the interface that a chat platform implements, the service
 * that checks for a provider before it calls it, and the static Chat front that forwards to the
 * service. Joining, leaving and connecting return an operation that ends later; sending, polling
 * and the friend calls answer at once. Incoming messages are not pushed, so callers have to poll
 * for them channel by channel.
 */
#pragma once

#include "framework/platform/online/IUserProvider.h"
#include "framework/platform/online/RelayService.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

struct ChatMessage {
    std::string channel;
    std::string sender;
    std::string content;
    int messageIndex = 0;
};

using ChatMessages = std::vector<ChatMessage>;

// Handed through to the provider's Subscribe as it stands; the service does not interpret either
// field.
struct ChannelCreationOptions {
    int maxClients = 0;
    bool publishUserIds = true;
};

// What a chat platform implements. The methods that return a request may finish later, while the
// others must have their answer ready on return.
class IChatProvider : public IProvider {
public:
    virtual AsyncRequestPtr<> Connect(const UserId& localUserId) = 0;
    virtual OperationResult<> SendMessage(const std::string& channel, const std::string& message) = 0;
    virtual AsyncRequestPtr<> Subscribe(const std::string& channel, ChannelCreationOptions options) = 0;
    virtual AsyncRequestPtr<> Unsubscribe(const std::string& channel) = 0;

    /// The channel's new messages, if it has any to hand out.
    virtual std::optional<ChatMessages> GetMessages(const std::string& channel) = 0;
    virtual OperationResult<UserIds> GetUsersInChannel(const std::string& channel) = 0;
    virtual OperationResult<> AddFriends(const UserIds& users) = 0;
    virtual OperationResult<> RemoveFriends(const UserIds& users) = 0;
};

/// Text chat in named channels. Connecting and polling do not ask whether the provider is ready.
class ChatService final : public RelayService {
public:
    ChatService(IServiceMonitor& monitor, std::unique_ptr<IChatProvider> chatProvider);

    AsyncOperationPtr<> Connect(const UserId& localUserId);
    AsyncOperationPtr<> JoinChannel(const std::string& channel, ChannelCreationOptions options);
    AsyncOperationPtr<> LeaveChannel(const std::string& channel);

    OperationResult<> SendMessage(const std::string& channel, const std::string& message);
    OperationResult<ChatMessages> RetrieveNewMessages(const std::string& channel);
    OperationResult<UserIds> GetUsersInChannel(const std::string& channel);
    OperationResult<> AddFriends(const UserIds& users);
    OperationResult<> RemoveFriends(const UserIds& users);

private:
    // The stricter of the two checks, for the calls that need a provider that is ready as well as
    // present. Connect and RetrieveNewMessages use CheckPresent instead.
    ServiceResultCode Guard() const { return CheckProvider(chatProvider.get()); }

    // Owned by the service. The lambdas in the calls dereference it without a test of their own,
    // so each call must pass a check of this pointer along with its lambda.
    std::unique_ptr<IChatProvider> chatProvider;
};

/// Without a service its operations answer Disabled, and its other calls Failure.
struct Chat : StaticServiceAccessor<ChatService> {
    static constexpr const char* globalChannel = "GLOBAL";

    static AsyncOperationPtr<> Connect(const UserId& localUserId) {
        return Forward(&ChatService::Connect, localUserId);
    }
    static AsyncOperationPtr<> JoinChannel(const std::string& channel, ChannelCreationOptions options = {}) {
        return Forward(&ChatService::JoinChannel, channel, options);
    }
    static AsyncOperationPtr<> LeaveChannel(const std::string& channel) {
        return Forward(&ChatService::LeaveChannel, channel);
    }

    static OperationResult<> SendMessage(const std::string& channel, const std::string& message) {
        return OrFailure(Forward(&ChatService::SendMessage, channel, message));
    }
    // Reaches RetrieveNewMessages under another name. A Failure here can mean that there is no
    // service or that the provider had no list to hand out.
    static OperationResult<ChatMessages> PollMessages(const std::string& channel) {
        return OrFailure(Forward(&ChatService::RetrieveNewMessages, channel));
    }
    static OperationResult<UserIds> GetUsersInChannel(const std::string& channel) {
        return OrFailure(Forward(&ChatService::GetUsersInChannel, channel));
    }
    static OperationResult<> AddFriends(const UserIds& users) {
        return OrFailure(Forward(&ChatService::AddFriends, users));
    }
    static OperationResult<> RemoveFriends(const UserIds& users) {
        return OrFailure(Forward(&ChatService::RemoveFriends, users));
    }

private:
    template<class T>
    static OperationResult<T> OrFailure(OperationResult<T> answer) {
        // The forwarded call has already been made when this runs, as it is the argument. With a
        // service its answer passes unchanged, errors included; without one the answer is replaced
        // by Failure.
        return IsAvailable() ? answer : OperationResult<T>::Fail();
    }
};

} // namespace Tolvex::Platform
