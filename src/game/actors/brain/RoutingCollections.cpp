/*
 * Records, for each kind of message, the callback that watches its replies and the override that
 * answers it. Activations and single overrides refuse a second registration, while the stack lets
 * overrides nest. A lookup that finds nothing returns an empty callable instead of failing.
 */
#include "game/actors/brain/RoutingCollections.h"

#include <fmt/format.h>

#include <algorithm>

namespace Marovane::Actors {

namespace {

template<class Callable>
void AddOnly(std::unordered_map<MessageKey, Callable>& table, MessageKey kind, Callable callable) {
    // A failed emplace leaves the existing entry as it was, so the first registration stays in
    // force after the throw.
    if (!table.emplace(kind, std::move(callable)).second) {
        throw std::logic_error(
            fmt::format("Unable to activate from multiple sources, ['{}', '{}'] already active.",
                        kind.message.FullName(), kind.reply.FullName()));
    }
}

template<class Callable>
Callable FindOrEmpty(const std::unordered_map<MessageKey, Callable>& table, MessageKey kind) {
    const auto found = table.find(kind);
    return found != table.end() ? found->second : Callable();
}

} // namespace

ActivationCallback MonoActivationCollection::CallbackOf(MessageKey kind) const {
    return FindOrEmpty(active, kind);
}

void MonoActivationCollection::Activate(MessageKey kind, ActivationCallback onResolution) {
    AddOnly(active, kind, std::move(onResolution));
}

OverrideFunction StackOverrideCollection::PeekOverride(MessageKey kind) const {
    const auto found = overrides.find(kind);
    // A popped stack stays in the map even when empty, so finding the kind is not enough.
    return found != overrides.end() && !found->second.empty() ? found->second.back() : OverrideFunction();
}

void StackOverrideCollection::PushOverride(MessageKey kind, OverrideFunction function) {
    overrides[kind].push_back(std::move(function));
}

void StackOverrideCollection::PopOverride(MessageKey kind, const OverrideFunction& function) {
    std::vector<OverrideFunction>& stack = overrides[kind];
    // With A, B, A pushed, popping A leaves B, A, and A is still in force. Popping one that is not
    // there changes nothing.
    if (const auto found = std::ranges::find(stack, function); found != stack.end())
        stack.erase(found);
}

OverrideFunction MonoOverrideCollection::PeekOverride(MessageKey kind) const {
    return FindOrEmpty(overrides, kind);
}

void MonoOverrideCollection::PushOverride(MessageKey kind, OverrideFunction function) {
    AddOnly(overrides, kind, std::move(function));
}

} // namespace Marovane::Actors
