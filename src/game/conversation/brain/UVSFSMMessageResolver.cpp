/*
 * Decides for each message whether a callback of the graph answers it, the wrapped resolver does,
 * or it is refused. The activation methods edit the tables by kind that ResolveAny consults, and
 * replies to blocking kinds gather in waitFor, where they can be polled or cancelled.
 */
#include "game/conversation/brain/UVSFSMMessageResolver.h"

#include "engine/scene/GameObject.h"

namespace Marovane::Conversations {

UVSFSMMessageResolver::UVSFSMMessageResolver(std::shared_ptr<IMessageResolver<>> resolver,
                                             GameObject& machineGO)
    : resolver(std::move(resolver)), machineGO(&machineGO) {}

void UVSFSMMessageResolver::Activate(MessageKey kind, bool isBlocking) {
    active.insert(kind);
    if (isBlocking)
        shouldWait.insert(kind);
}

// Replies already in waitFor stay there, so they still count as in progress after their kind is
// closed.
void UVSFSMMessageResolver::Deactivate(MessageKey kind) {
    active.erase(kind);
    shouldWait.erase(kind);
    activeCallbacks.erase(kind);
}

void UVSFSMMessageResolver::ActivateAsCallback(MessageKey kind,
                                               std::shared_ptr<const IUVSMessageResolver> callback) {
    // An existing entry is left as it was, so the first callback goes on answering after the
    // throw. Deactivate must come before a replacement.
    if (!activeCallbacks.try_emplace(kind, std::move(callback)).second)
        throw std::logic_error(fmt::format("{} is already answered by the graph", kind.message.Name()));
}

void UVSFSMMessageResolver::CancelBlockingMessages() {
    // A copy, since whoever hears of a cancel may send another message.
    for (const AnyReply& reply : std::vector(waitFor))
        reply->Cancel();
}

bool UVSFSMMessageResolver::IsAnyMessageInProgress() {
    // Finished replies are dropped only here, so the list shrinks when somebody asks.
    std::erase_if(waitFor, [](const AnyReply& reply) { return reply->IsDone(); });
    return !waitFor.empty();
}

AnyReply UVSFSMMessageResolver::ResolveAny(const AnyMessage& message) {
    // A callback takes precedence over the active set, and its reply never enters waitFor, even if
    // the kind is blocking.
    if (const auto found = activeCallbacks.find(message.Key()); found != activeCallbacks.end() && machineGO) {
        // Held here, since the graph may close this very kind while it answers.
        const auto callback = found->second;
        return callback->Resolve(*machineGO, message);
    }
    if (!active.contains(message.Key()))
        return message.Unresolved();

    const AnyReply reply = resolver->ResolveAny(message);
    if (shouldWait.contains(message.Key()))
        waitFor.push_back(reply);
    return reply;
}

} // namespace Marovane::Conversations
