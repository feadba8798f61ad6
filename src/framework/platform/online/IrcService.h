/*
 * Passes line-based chat calls on to an IRC provider and offers them as static calls through Irc.
 * Connect returns an operation that ends later, through Relay; the other guarded calls are
 * answered at once, through Answer. There is a single stream of lines, so neither sending nor
 * reading names a channel.
 */
#pragma once

#include "framework/platform/online/RelayService.h"
#include "framework/services/StaticServiceAccessor.h"

namespace Tolvex::Platform {

struct IrcLogin {
    std::string username;
    std::string displayName;
    std::string password; ///< Handed to the provider, and never logged.
};

class IIrcProvider : public IProvider {
public:
    virtual bool IsConnected() const = 0;
    virtual AsyncRequestPtr<> Connect(const IrcLogin& login) = 0;
    virtual OperationResult<> Disconnect() = 0;
    // Incoming text is fetched by calling this, one line at a time; the interface has no callback
    // for it.
    virtual OperationResult<std::string> ReadChatLine() = 0;
    virtual OperationResult<> SendMessage(const std::string& message) = 0;
    virtual OperationResult<> SendMessageColored(const std::string& message) = 0;
};

/// One line of chat. Each call goes straight to the provider, whatever state that is in.
class IrcService final : public RelayService {
public:
    IrcService(IServiceMonitor& monitor, std::unique_ptr<IIrcProvider> ircProvider)
        : RelayService(monitor, "IrcService"), ircProvider(std::move(ircProvider)) {}

    // Tests the pointer itself, because a plain bool leaves no room for the code that Guard gives.
    // Without a provider the answer is false.
    bool IsConnected() const { return ircProvider && ircProvider->IsConnected(); }

    AsyncOperationPtr<> Connect(const IrcLogin& login) {
        // The lambda captures the login by reference, so it may run only while this call is in
        // progress.
        return Relay(Guard(), [&] { return ircProvider->Connect(login); });
    }
    OperationResult<> Disconnect() {
        return Answer(Guard(), [&] { return ircProvider->Disconnect(); });
    }
    OperationResult<std::string> ReadChatLine() {
        return Answer(Guard(), [&] { return ircProvider->ReadChatLine(); });
    }
    OperationResult<> SendMessage(const std::string& message) {
        return Answer(Guard(), [&] { return ircProvider->SendMessage(message); });
    }
    OperationResult<> SendMessageColored(const std::string& message) {
        return Answer(Guard(), [&] { return ircProvider->SendMessageColored(message); });
    }

private:
    // Checks for presence only. Whether a message can be sent before Connect has succeeded is
    // therefore for the provider to answer.
    ServiceResultCode Guard() const { return CheckPresent(ircProvider.get()); }

    std::unique_ptr<IIrcProvider> ircProvider;
};

// Passes on whatever Forward answers when there is no service, whereas Chat turns that into
// Failure for its immediate calls.
struct Irc : StaticServiceAccessor<IrcService> {
    static bool IsConnected() { return Forward(&IrcService::IsConnected); }
    static AsyncOperationPtr<> Connect(const IrcLogin& login) { return Forward(&IrcService::Connect, login); }
    static OperationResult<> Disconnect() { return Forward(&IrcService::Disconnect); }
    static OperationResult<std::string> ReadChatLine() { return Forward(&IrcService::ReadChatLine); }
    static OperationResult<> SendMessage(const std::string& message) {
        return Forward(&IrcService::SendMessage, message);
    }
    static OperationResult<> SendMessageColored(const std::string& message) {
        return Forward(&IrcService::SendMessageColored, message);
    }
};

} // namespace Tolvex::Platform
