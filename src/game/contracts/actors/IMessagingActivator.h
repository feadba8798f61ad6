#pragma once

#include "game/core/IReferable.h"
#include "game/core/messaging/IMessageResolver.h"

#include <memory>

namespace Marovane {

/// The gate through which an actor's behaviour graph chooses the messages that the actor serves.
class IMessagingActivator : public virtual IReferable {
public:
    /// Serves the kind through the actor's own resolvers. With `shouldWait` its replies are blocking.
    virtual void Activate(MessageKey kind, bool shouldWait) = 0;
    virtual void Deactivate(MessageKey kind) = 0;

    /// Hands the kind to a resolver on the graph's side.
    virtual void ActivateAsCallback(MessageKey kind, std::shared_ptr<IMessageResolver<>> resolver) = 0;

    virtual void CancelBlockingMessages() = 0;

    /// Whether a blocking reply is not done yet.
    virtual bool IsAnyMessageInProgress() = 0;
};

} // namespace Marovane
