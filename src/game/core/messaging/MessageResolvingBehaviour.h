#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/messaging/IMessageResolver.h"

namespace Marovane {

/// The base of every component that resolves one kind of message. Subclasses implement Resolve.
template<IMessage Message>
class MessageResolvingBehaviour : public Component,
                                  public IMessageResolvingComponent,
                                  public IMessageResolver<Message> {
public:
    MessageKey GetResolverKey() const final { return MessageKey::Of<Message>(); }
};

} // namespace Marovane
