#pragma once

#include "game/core/messaging/IMessageResolver.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Marovane {

/// An actor's table of resolvers by kind of message, fixed when its brain is made.
///
/// The first entry for a kind wins. A disabled component is still asked; a destroyed one is not.
class StandardMessageResolver final : public IMessageResolver<> {
public:
    struct Entry {
        /// A resolver that the table keeps alive.
        Entry(MessageKey key, std::shared_ptr<IMessageResolver<>> resolver)
            : key(key), resolver(resolver.get()), owned(std::move(resolver)) {}

        /// A component, which stays its object's.
        explicit Entry(IMessageResolvingComponent& component)
            : key(component.GetResolverKey()), resolver(&component) {}

        MessageKey key;
        Handle<IMessageResolver<>> resolver;
        std::shared_ptr<IMessageResolver<>> owned;
    };

    explicit StandardMessageResolver(const std::vector<Entry>& entries);

    AnyReply ResolveAny(const AnyMessage& message) override;

private:
    std::unordered_map<MessageKey, Entry> resolvers;
};

} // namespace Marovane
