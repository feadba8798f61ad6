/*
 * Keeps the declared aliases alive in one registry until Init or the registry's destruction clears
 * them, and reports failed lookups and declarations.
 */
#include "game/core/injection/Inject.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

#include <stdexcept>
#include <vector>

namespace Marovane {
namespace {

struct Singleton {
    // The shared pointer remembers how to delete the real type, so aliases of different types fit
    // in one list.
    std::shared_ptr<void> alias;
    void (*unregister)();
};

struct Registry {
    std::vector<Singleton> singletons;

    ~Registry() { Clear(); }

    void Clear() {
        // Every unregister runs while the registry still holds all the aliases; releasing them
        // comes second.
        for (const Singleton& singleton : singletons)
            singleton.unregister();
        singletons.clear();
    }
};

} // namespace

void Inject::Init() {
    Global<Registry>().Clear();
}

void Inject::Keep(std::shared_ptr<void> alias, void (*unregister)()) {
    Global<Registry>().singletons.push_back({std::move(alias), unregister});
}

void Inject::LogUndeclared(TypeId type) {
    Log::Error("No Alias to override exists for type '{}'", type.Name());
}

void Inject::ThrowUndeclared(TypeId type) {
    throw std::out_of_range(fmt::format("No alias has been declared for '{}'", type.Name()));
}

void Inject::ThrowDuplicate(TypeId type) {
    throw std::logic_error(fmt::format("An alias has already been declared for '{}'", type.Name()));
}

} // namespace Marovane
