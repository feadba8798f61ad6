#pragma once

#include "engine/base/Event.h"
#include "game/core/IReferable.h"

namespace Marovane {

class IActor;

/// Tells when one actor enters and leaves a conversation. The argument is the other party, and may be null.
class IEntityConversationBroadcaster : public virtual IReferable {
public:
    Event<IActor*> onConversationStart;
    Event<IActor*> onConversationStop;
};

} // namespace Marovane
