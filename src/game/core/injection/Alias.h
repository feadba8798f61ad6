#pragma once

#include "engine/base/TypeId.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Marovane {

/// The proxy of one service interface. It lives for the whole run and stands for the current provider,
/// or for a neutral default while there is none. Callers reach it through Inject::Get.
template<class T>
class Alias {
public:
    using Interface = T;

    explicit Alias(std::unique_ptr<T> neutral) : defaultInstance(std::move(neutral)) {}
    Alias(const Alias&) = delete;
    Alias& operator=(const Alias&) = delete;
    virtual ~Alias() = default;

    /// The current provider, if any.
    T* OverrideInstance() const { return instance; }

    /// The current provider, or else the default.
    T& Instance() const { return instance ? *instance : *defaultInstance; }

    /// What callers talk to: Instance, unless the alias takes the calls itself.
    T& Front() const { return interceptor ? *interceptor : Instance(); }

    /// There is no stack: null returns to the default, not to an earlier provider.
    void SetInstance(T* provider) { OnInstanceChanged(std::exchange(instance, provider), provider); }

    /// Returns to the default without a call to the provider, which is already being destroyed.
    void AbandonInstance() {
        instance = nullptr;
        OnInstanceChanged(nullptr, nullptr);
    }

protected:
    /// Called on every change, even to the same provider. The default is passed as null.
    virtual void OnInstanceChanged(T* /*oldInstance*/, T* /*newInstance*/) {}

    void InterceptCalls(T& self) { interceptor = &self; }

private:
    std::unique_ptr<T> defaultInstance;
    T* instance = nullptr;
    T* interceptor = nullptr;
};

/// For the few defaults that have no neutral answer to give.
template<class T>
[[noreturn]] void ThrowNoProvider() {
    throw std::logic_error("Nothing in this scene provides " + TypeId::Of<T>().Name());
}

/// A proxy that keeps nothing: calls and subscriptions go straight to whoever is current.
template<class T, class Default>
class ForwardingAlias final : public Alias<T> {
public:
    ForwardingAlias() : Alias<T>(std::make_unique<Default>()) {}
};

/// A proxy that takes the calls itself, because it keeps something across providers. Its subscribers
/// to the listed events hear whichever provider is current. The subclass forwards the operations.
template<class T, class Default, auto... Events>
class StatefulAlias : public Alias<T>, public T {
public:
    StatefulAlias() : Alias<T>(std::make_unique<Default>()) { this->InterceptCalls(*this); }

protected:
    void OnInstanceChanged(T* oldInstance, T* newInstance) override {
        if (oldInstance)
            ((oldInstance->*Events).Unforward(this->*Events), ...);
        if (newInstance)
            ((newInstance->*Events).Forward(this->*Events), ...);
    }
};

} // namespace Marovane
