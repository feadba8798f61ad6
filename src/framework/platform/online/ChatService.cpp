/*
 * Passes chat calls on to the provider, each as a check result plus a lambda that makes the call.
 * Calls that end later go through Relay, and calls that are answered at once go through Answer.
 */
#include "framework/platform/online/ChatService.h"

namespace Tolvex::Platform {

ChatService::ChatService(IServiceMonitor& monitor, std::unique_ptr<IChatProvider> chatProvider)
    : RelayService(monitor, "ChatService"), chatProvider(std::move(chatProvider)) {}

AsyncOperationPtr<> ChatService::Connect(const UserId& localUserId) {
    // Asks only whether there is a provider: Guard also wants it to be ready, and connecting may
    // be what makes it so.
    return Relay(CheckPresent(chatProvider.get()), [&] {
        LogInfo("Attempting to connect to chat");
        return chatProvider->Connect(localUserId);
    });
}

AsyncOperationPtr<> ChatService::JoinChannel(const std::string& channel, ChannelCreationOptions options) {
    return Relay(Guard(), [&] { return chatProvider->Subscribe(channel, options); });
}

AsyncOperationPtr<> ChatService::LeaveChannel(const std::string& channel) {
    return Relay(Guard(), [&] { return chatProvider->Unsubscribe(channel); });
}

OperationResult<> ChatService::SendMessage(const std::string& channel, const std::string& message) {
    return Answer(Guard(), [&] { return chatProvider->SendMessage(channel, message); });
}

OperationResult<ChatMessages> ChatService::RetrieveNewMessages(const std::string& channel) {
    return Answer(CheckPresent(chatProvider.get()), [&] {
        auto messages = chatProvider->GetMessages(channel);
        // A missing list becomes a failure, while a list that is present but empty is passed on as
        // an answer, so a caller must be ready for both when nothing is new.
        return messages ? OperationResult<ChatMessages>(std::move(*messages))
                        : OperationResult<ChatMessages>::Fail();
    });
}

OperationResult<UserIds> ChatService::GetUsersInChannel(const std::string& channel) {
    return Answer(Guard(), [&] { return chatProvider->GetUsersInChannel(channel); });
}

OperationResult<> ChatService::AddFriends(const UserIds& users) {
    return Answer(Guard(), [&] { return chatProvider->AddFriends(users); });
}

OperationResult<> ChatService::RemoveFriends(const UserIds& users) {
    return Answer(Guard(), [&] { return chatProvider->RemoveFriends(users); });
}

} // namespace Tolvex::Platform
