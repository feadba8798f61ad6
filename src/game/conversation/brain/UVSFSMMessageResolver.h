#pragma once

#include "game/contracts/actors/IMessagingActivator.h"

#include <unordered_map>
#include <unordered_set>

namespace Marovane::Conversations {

/// The gate in front of an actor's resolvers. Every kind of message is refused until the graph opens it, and
/// none is ever kept for later.
class UVSFSMMessageResolver final : public IMessagingActivator, public IMessageResolver<> {
public:
    UVSFSMMessageResolver(std::shared_ptr<IMessageResolver<>> resolver, GameObject& machineGO);

    /// Once blocking, a kind stays so until it is deactivated.
    void Activate(MessageKey kind, bool isBlocking) override;
    void Deactivate(MessageKey kind) override;
    void ActivateAsCallback(MessageKey kind, std::shared_ptr<const IUVSMessageResolver> callback) override;
    void CancelBlockingMessages() override;
    bool IsAnyMessageInProgress() override;

    AnyReply ResolveAny(const AnyMessage& message) override;

private:
    std::shared_ptr<IMessageResolver<>> resolver;
    Handle<GameObject> machineGO;
    std::unordered_set<MessageKey> active;
    std::unordered_set<MessageKey> shouldWait;
    std::unordered_map<MessageKey, std::shared_ptr<const IUVSMessageResolver>> activeCallbacks;
    std::vector<AnyReply> waitFor;
};

} // namespace Marovane::Conversations
