#pragma once

#include "game/core/IReferable.h"
#include "game/core/messaging/IMessageResolver.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Marovane {

/// Answers a message by way of the graph that runs on `machineGO`.
class IUVSMessageResolver {
public:
    virtual ~IUVSMessageResolver() = default;

    virtual AnyReply Resolve(GameObject& machineGO, const AnyMessage& message) const = 0;
};

/// The gate through which an actor's behaviour graph chooses the messages that the actor serves.
class IMessagingActivator : public virtual IReferable {
public:
    /// Serves the kind through the actor's own resolvers. With `shouldWait` its replies are blocking.
    virtual void Activate(MessageKey kind, bool shouldWait) = 0;
    virtual void Deactivate(MessageKey kind) = 0;

    /// Hands the kind to a resolver on the graph's side. A second one for the same kind throws.
    virtual void ActivateAsCallback(MessageKey kind, std::shared_ptr<const IUVSMessageResolver> resolver) = 0;

    virtual void CancelBlockingMessages() = 0;

    /// Whether a blocking reply is not done yet.
    virtual bool IsAnyMessageInProgress() = 0;
};

} // namespace Marovane
