#pragma once

#include "engine/base/TypeId.h"
#include "game/core/messaging/MessageReply.h"

#include <any>
#include <concepts>
#include <functional>
#include <string>

namespace Marovane {

/// A request to an actor: a plain value that names the data of its reply as `Reply`.
template<class T>
concept IMessage = std::copyable<T> && std::default_initializable<T> && requires { typename T::Reply; };

/// A kind of message. Both halves match exactly: two messages that share a reply are two kinds.
struct MessageKey {
    TypeId message;
    TypeId reply;

    template<IMessage Message, class Reply = typename Message::Reply>
    static MessageKey Of() {
        return {TypeId::Of<Message>(), TypeId::Of<Reply>()};
    }

    bool operator==(const MessageKey&) const = default;
};

/// A reply of whatever type the message's key names.
using AnyReply = WaitablePtr<>;

/// A message of any kind, as brains and routers pass it on or park it. Whoever answers one must answer
/// with a reply of the type that its key names, and never with null.
class AnyMessage {
public:
    template<IMessage Message, class Reply = typename Message::Reply>
    static AnyMessage Of(Message message) {
        const auto unresolved = []() -> AnyReply { return std::make_shared<UnresolvedMessage<Reply>>(); };
        return AnyMessage(MessageKey::Of<Message, Reply>(), std::move(message), unresolved);
    }

    MessageKey Key() const { return key; }

    /// Throws std::bad_any_cast for a message of another type.
    template<IMessage Message>
    const Message& As() const {
        return std::any_cast<const Message&>(value);
    }

    /// The answer to give when nothing takes the message.
    AnyReply Unresolved() const { return unresolved(); }

private:
    AnyMessage(MessageKey key, std::any value, AnyReply (*unresolved)())
        : key(key), value(std::move(value)), unresolved(unresolved) {}

    MessageKey key;
    std::any value;
    AnyReply (*unresolved)();
};

/// Restores the type of the answer to a message whose key names `Reply`.
template<class Reply>
WaitablePtr<Reply> ReplyCast(const AnyReply& reply) {
    return std::static_pointer_cast<IWaitable<Reply>>(reply);
}

} // namespace Marovane

template<>
struct std::hash<Marovane::MessageKey> {
    std::size_t operator()(const Marovane::MessageKey& key) const noexcept {
        const std::hash<Engine::TypeId> hash;
        return hash(key.message) * 31 + hash(key.reply);
    }
};
