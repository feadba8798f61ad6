#pragma once

#include "game/core/IReferable.h"
#include "game/core/messaging/AnyMessage.h"

namespace Marovane {

template<class Message = void>
class IMessageResolver;

/// Answers messages of every kind, at once, with a reply that may be completed later.
template<>
class IMessageResolver<void> : public virtual IReferable {
public:
    /// Never null: a message that it cannot serve gets `message.Unresolved()`.
    virtual AnyReply ResolveAny(const AnyMessage& message) = 0;
};

/// Answers messages of one kind.
template<class Message>
class IMessageResolver : public virtual IMessageResolver<> {
public:
    using Reply = typename Message::Reply;

    virtual WaitablePtr<Reply> Resolve(const Message& message) = 0;

    AnyReply ResolveAny(const AnyMessage& message) override {
        const bool isOwnKind = message.Key() == MessageKey::Of<Message>();
        AnyReply reply = isOwnKind ? Resolve(message.As<Message>()) : nullptr;
        return reply ? reply : message.Unresolved();
    }
};

/// A component that serves one kind of message for the actor above it. The actor collects those that
/// are active when it starts.
class IMessageResolvingComponent : public virtual IMessageResolver<> {
public:
    virtual MessageKey GetResolverKey() const = 0;
};

} // namespace Marovane
