#pragma once

#include "game/actors/brain/PendingReplies.h"
#include "game/actors/brain/RoutingCollections.h"

namespace Marovane::Actors {

/// How a brain's states change the routing of messages. No change touches a reply that was handed out.
class IComplexResolver : public virtual IReferable {
public:
    /// Has the actor's table serve the kind. Throws std::logic_error when it is active already.
    virtual void Activate(MessageKey kind, ActivationCallback onResolution) = 0;
    virtual void Deactivate(MessageKey kind) = 0;

    virtual void PushOverride(MessageKey kind, OverrideFunction function) = 0;
    virtual void PopOverride(MessageKey kind, const OverrideFunction& function) = 0;
};

/// A brain's router. A message goes to the top override of its kind; else, if the kind is active, to the
/// actor's table; else it is refused.
class ComplexResolver final : public IMessageResolver<>, public IComplexResolver {
public:
    explicit ComplexResolver(
        std::shared_ptr<IMessageResolver<>> table,
        std::unique_ptr<IOverrideCollection> overrides = std::make_unique<StackOverrideCollection>())
        : table(std::move(table)), overrides(std::move(overrides)) {}

    AnyReply ResolveAny(const AnyMessage& message) override;

    void Activate(MessageKey kind, ActivationCallback onResolution) override;
    void Deactivate(MessageKey kind) override { activeResolvers.Deactivate(kind); }
    void PushOverride(MessageKey kind, OverrideFunction function) override;
    void PopOverride(MessageKey kind, const OverrideFunction& function) override;

private:
    std::shared_ptr<IMessageResolver<>> table;
    std::unique_ptr<IOverrideCollection> overrides;
    MonoActivationCollection activeResolvers;
};

/// One state's view of the router, which records the replies given on that state's behalf. They stay
/// pending after the state is left, until they are done.
class TrackingComplexResolver final : public IComplexResolver, public IMessageCompletionTracker {
public:
    explicit TrackingComplexResolver(IComplexResolver& resolver) : resolver(&resolver) {}

    void Activate(MessageKey kind, ActivationCallback onResolution) override;
    void Deactivate(MessageKey kind) override;
    void PushOverride(MessageKey kind, OverrideFunction function) override;
    void PopOverride(MessageKey kind, const OverrideFunction& function) override;

    bool IsAnyPending() override { return pending.IsAnyPending(); }

private:
    void OnResolution(MessageKey kind, const AnyReply& reply);
    AnyReply OnOverrideResolve(const AnyMessage& message, IMessageResolver<>& table);

    Handle<IComplexResolver> resolver;
    PendingReplies pending;
    MonoActivationCollection activeResolvers;
    StackOverrideCollection activeOverrides;
};

/// Records the replies of a plain resolver.
class FinishedTrackingMessageResolver final : public IMessageResolver<> {
public:
    explicit FinishedTrackingMessageResolver(std::shared_ptr<IMessageResolver<>> resolver)
        : resolver(std::move(resolver)) {}

    AnyReply ResolveAny(const AnyMessage& message) override;
    bool IsAllPendingDone() { return !pending.IsAnyPending(); }

private:
    std::shared_ptr<IMessageResolver<>> resolver;
    PendingReplies pending;
};

} // namespace Marovane::Actors
