#pragma once

#include "game/contracts/messages/EaselMessages.h"
#include "game/core/messaging/MessageReply.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"

namespace Marovane::Easel {

/// Tells a painter where an easel's canvas is: at the first child of its object.
class GetPresentingItemHandleResolver final : public MessageResolvingBehaviour<GetPresentingItemHandle>,
                                              public IPresentingItemHandle {
public:
    WaitablePtr<Reply> Resolve(const GetPresentingItemHandle&) override {
        const auto reply = std::make_shared<MessageReply<Reply>>();
        if (Owner().ChildCount() > 0)
            reply->Finish({this});
        else
            reply->Cancel();

        return reply;
    }

    Mat4 CanvasToWorld() const override {
        return Owner().ChildCount() > 0 ? Owner().Child(0).GetTransform().LocalToWorld() : Mat4(1.0f);
    }
};

} // namespace Marovane::Easel
