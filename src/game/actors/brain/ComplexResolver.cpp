/*
 * Routes messages by kind and lets each state follow the replies given for it. A tracking view
 * registers its own methods with the router and keeps the state's callbacks and overrides to
 * itself, so a reply passes through the view and is recorded on its way out.
 */
#include "game/actors/brain/ComplexResolver.h"

namespace Marovane::Actors {

AnyReply ComplexResolver::ResolveAny(const AnyMessage& message) {
    const MessageKey kind = message.Key();
    // An override needs no activation, and its reply does not reach the activation callback.
    if (const OverrideFunction function = overrides->PeekOverride(kind))
        return function(message, *table);

    if (!activeResolvers.IsActive(kind))
        return message.Unresolved();

    const AnyReply reply = table->ResolveAny(message);
    activeResolvers.CallbackOf(kind)(kind, reply);
    return reply;
}

void ComplexResolver::Activate(MessageKey kind, ActivationCallback onResolution) {
    activeResolvers.Activate(kind, std::move(onResolution));
}

void ComplexResolver::PushOverride(MessageKey kind, OverrideFunction function) {
    overrides->PushOverride(kind, std::move(function));
}

void ComplexResolver::PopOverride(MessageKey kind, const OverrideFunction& function) {
    overrides->PopOverride(kind, function);
}

void TrackingComplexResolver::Activate(MessageKey kind, ActivationCallback onResolution) {
    activeResolvers.Activate(kind, std::move(onResolution));
    resolver->Activate(kind, {this, &TrackingComplexResolver::OnResolution});
}

void TrackingComplexResolver::Deactivate(MessageKey kind) {
    activeResolvers.Deactivate(kind);
    resolver->Deactivate(kind);
}

void TrackingComplexResolver::PushOverride(MessageKey kind, OverrideFunction function) {
    activeOverrides.PushOverride(kind, std::move(function));
    // The router gets the same entry for every override of this view. After pushing A and then B,
    // it holds two equal entries and OnOverrideResolve runs B; once B is popped, A.
    resolver->PushOverride(kind, {this, &TrackingComplexResolver::OnOverrideResolve});
}

void TrackingComplexResolver::PopOverride(MessageKey kind, const OverrideFunction& function) {
    activeOverrides.PopOverride(kind, function);
    // The router knows the entry by this object and method, not by the state's function, so the
    // same pair must be passed again.
    resolver->PopOverride(kind, {this, &TrackingComplexResolver::OnOverrideResolve});
}

void TrackingComplexResolver::OnResolution(MessageKey kind, const AnyReply& reply) {
    // Recorded before the callback runs, so a callback that asks about pending replies finds this
    // one counted.
    pending.Add(reply);
    activeResolvers.CallbackOf(kind)(kind, reply);
}

AnyReply TrackingComplexResolver::OnOverrideResolve(const AnyMessage& message, IMessageResolver<>& table) {
    const OverrideFunction function = activeOverrides.PeekOverride(message.Key());
    if (!function)
        return message.Unresolved();

    const AnyReply reply = function(message, table);
    pending.Add(reply);
    return reply;
}

AnyReply FinishedTrackingMessageResolver::ResolveAny(const AnyMessage& message) {
    const AnyReply reply = resolver->ResolveAny(message);
    pending.Add(reply);
    return reply;
}

} // namespace Marovane::Actors
