#pragma once

#include "game/core/IdentityAsset.h"

#include <vector>

namespace Marovane {

/// The id that an optional reference names: the invalid one when it is empty.
template<class Definition>
auto IdOf(const Ref<Definition>& definition) -> decltype(definition->Id()) {
    return definition ? definition->Id() : decltype(definition->Id())();
}

/// Skips the empty entries.
template<class Definition>
auto IdsOf(const std::vector<Ref<Definition>>& definitions) {
    std::vector<decltype(definitions.front()->Id())> ids;
    for (const Ref<Definition>& definition : definitions) {
        if (definition)
            ids.push_back(definition->Id());
    }
    return ids;
}

} // namespace Marovane
