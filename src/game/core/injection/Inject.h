#pragma once

#include "engine/base/TypeId.h"
#include "game/core/injection/Alias.h"

#include <memory>

namespace Marovane {

template<class T>
class InjectReference;

/// The registry through which game code reaches a service by its interface. Main thread only.
///
///     Inject::Get<IGameTime>()->SkipToNextPhase();
class Inject {
public:
    /// Forgets every proxy. Runs before start-up declares them.
    static void Init();

    /// Throws std::out_of_range for an interface that has no proxy.
    template<class T>
    static InjectReference<T> Get() {
        AliasOf<T>();
        return {};
    }

    template<class T>
    static bool IsDeclared() {
        return registered<T> != nullptr;
    }

    /// Throws std::out_of_range for an interface that has no proxy.
    template<class T>
    static Alias<T>& AliasOf() {
        if (!registered<T>) [[unlikely]]
            ThrowUndeclared(TypeId::Of<T>());
        return *registered<T>;
    }

    /// Takes the proxy of T for the rest of the run. A second one throws std::logic_error.
    template<class T>
    static void SetSingleton(std::shared_ptr<Alias<T>> alias) {
        if (registered<T>)
            ThrowDuplicate(TypeId::Of<T>());

        registered<T> = alias.get();
        Keep(std::move(alias), [] { registered<T> = nullptr; });
    }

    /// Makes `provider` current, or logs an error when T has no proxy.
    template<class T>
    static void OverrideAlias(T* provider) {
        if (registered<T>)
            registered<T>->SetInstance(provider);
        else
            LogUndeclared(TypeId::Of<T>());
    }

    /// Returns the proxy to its default, if `provider` is the current one.
    template<class T>
    static void ClearAlias(T* provider) {
        if (IsCurrent(provider))
            registered<T>->SetInstance(nullptr);
    }

    /// As ClearAlias, for a provider whose destructor is running and which can take no more calls.
    template<class T>
    static void AbandonAlias(T* provider) {
        if (IsCurrent(provider))
            registered<T>->AbandonInstance();
    }

private:
    template<class T>
    static bool IsCurrent(const T* provider) {
        return registered<T> && registered<T>->OverrideInstance() == provider;
    }

    static void Keep(std::shared_ptr<void> alias, void (*unregister)());
    static void LogUndeclared(TypeId type);
    [[noreturn]] static void ThrowUndeclared(TypeId type);
    [[noreturn]] static void ThrowDuplicate(TypeId type);

    /// One slot an interface, in place of a map: services are called thousands of times a frame.
    template<class T>
    static inline Alias<T>* registered = nullptr;
};

/// A service, found anew at each call. Store this and never a `T&`, which would pin one provider.
/// It needs no initialising: `InjectReference<IGameTime> gameTime;` is a complete member.
template<class T>
class InjectReference {
public:
    T& Resolve() const { return Inject::AliasOf<T>().Front(); }

    T& operator*() const { return Resolve(); }
    T* operator->() const { return &Resolve(); }
};

struct InjectFactory {
    /// Makes the proxy, with its default, and registers it under its interface.
    template<class AliasType>
    static void DeclareAlias() {
        Inject::SetSingleton<typename AliasType::Interface>(std::make_shared<AliasType>());
    }
};

} // namespace Marovane
