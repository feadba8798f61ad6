#pragma once

#include "game/core/injection/InjectToggles.h"

namespace Marovane {

/// A provider that is a plain object. Its constructor calls `DefineAs<IService>(this)` for each
/// interface; its destructor gives up every proxy whose current provider it still is.
class InjectObject : protected IInjectionDefiner {
protected:
    /// With `autoSet`, each interface is provided from the moment it is defined.
    explicit InjectObject(bool autoSet) : autoSet(autoSet) {}

    void Enable() { injectedAs.Activate(); }
    void Disable() { injectedAs.Deactivate(); }

private:
    void Define(std::unique_ptr<InjectToggle> toggle) final {
        InjectToggle& added = injectedAs.Add(std::move(toggle));
        if (autoSet)
            added.Activate();
    }

    InjectToggles injectedAs;
    bool autoSet;
};

} // namespace Marovane
