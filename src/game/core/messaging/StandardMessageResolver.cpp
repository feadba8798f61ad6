/*
 * Looks up one resolver by the kind of the message and lets it answer.
 */
#include "game/core/messaging/StandardMessageResolver.h"

namespace Marovane {

StandardMessageResolver::StandardMessageResolver(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries)
        resolvers.try_emplace(entry.key, entry);
}

AnyReply StandardMessageResolver::ResolveAny(const AnyMessage& message) {
    const auto found = resolvers.find(message.Key());
    // The handle is empty once its component has been destroyed, which counts as having no
    // resolver.
    if (found == resolvers.end() || !found->second.resolver)
        return message.Unresolved();

    return found->second.resolver->ResolveAny(message);
}

} // namespace Marovane
