#pragma once

#include "engine/base/Delegate.h"
#include "game/core/messaging/IMessageResolver.h"

#include <unordered_map>
#include <vector>

namespace Marovane::Actors {

// Make both as `{this, &State::Method}`: a registration is removed by an equal one that is made anew.

/// Sees the reply to a message of an active kind, before its sender does. It may be empty.
using ActivationCallback = Delegate<void(MessageKey kind, const AnyReply& reply)>;

/// Answers a message in place of the actor's table of resolvers, which it is free to use.
using OverrideFunction = Delegate<AnyReply(const AnyMessage& message, IMessageResolver<>& table)>;

/// The kinds of message that are being served, each for one source at most.
class MonoActivationCollection {
public:
    bool IsActive(MessageKey kind) const { return active.contains(kind); }

    /// One that does nothing when none was given.
    ActivationCallback CallbackOf(MessageKey kind) const;

    /// Throws std::logic_error, changing nothing, when the kind is active already.
    void Activate(MessageKey kind, ActivationCallback onResolution);
    void Deactivate(MessageKey kind) { active.erase(kind); }

private:
    std::unordered_map<MessageKey, ActivationCallback> active;
};

class IOverrideCollection {
public:
    virtual ~IOverrideCollection() = default;

    /// The function in force, or one that tests false.
    virtual OverrideFunction PeekOverride(MessageKey kind) const = 0;
    virtual void PushOverride(MessageKey kind, OverrideFunction function) = 0;
    virtual void PopOverride(MessageKey kind, const OverrideFunction& function) = 0;
};

/// The last pushed is in force. A pop removes the earliest equal one, wherever it lies.
class StackOverrideCollection final : public IOverrideCollection {
public:
    OverrideFunction PeekOverride(MessageKey kind) const override;
    void PushOverride(MessageKey kind, OverrideFunction function) override;
    void PopOverride(MessageKey kind, const OverrideFunction& function) override;

private:
    std::unordered_map<MessageKey, std::vector<OverrideFunction>> overrides;
};

/// One override a kind: a second push throws std::logic_error, and any pop removes it.
class MonoOverrideCollection final : public IOverrideCollection {
public:
    OverrideFunction PeekOverride(MessageKey kind) const override;
    void PushOverride(MessageKey kind, OverrideFunction function) override;
    void PopOverride(MessageKey kind, const OverrideFunction&) override { overrides.erase(kind); }

private:
    std::unordered_map<MessageKey, OverrideFunction> overrides;
};

} // namespace Marovane::Actors
