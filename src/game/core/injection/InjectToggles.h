#pragma once

#include "game/core/injection/Inject.h"

#include <memory>
#include <vector>

namespace Marovane {

/// Switches one provider in and out of the proxy of one interface.
class InjectToggle {
public:
    virtual ~InjectToggle() = default;

    virtual TypeId Interface() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// Its destructor makes sure that no proxy is left pointing at a provider that is gone.
template<class T>
class InjectToggleOf final : public InjectToggle {
public:
    explicit InjectToggleOf(T* provider) : provider(provider) {}
    ~InjectToggleOf() override { Inject::AbandonAlias(provider); }

    TypeId Interface() const override { return TypeId::Of<T>(); }
    void Activate() override { Inject::OverrideAlias(provider); }
    void Deactivate() override { Inject::ClearAlias(provider); }

private:
    T* provider;
};

/// The toggles of one provider, switched in the order declared.
class InjectToggles {
public:
    /// Throws std::logic_error for an interface that is already there.
    InjectToggle& Add(std::unique_ptr<InjectToggle> toggle);

    void Activate();
    void Deactivate();

private:
    std::vector<std::unique_ptr<InjectToggle>> toggles;
};

/// Where a provider states which interfaces it provides.
class IInjectionDefiner {
public:
    virtual ~IInjectionDefiner() = default;

    template<class T>
    void DefineAs(std::type_identity_t<T>* provider) {
        Define(std::make_unique<InjectToggleOf<T>>(provider));
    }

private:
    virtual void Define(std::unique_ptr<InjectToggle> toggle) = 0;
};

} // namespace Marovane
