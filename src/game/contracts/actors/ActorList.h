/*
 * An authored list of references to actor definitions.
 */
#pragma once

#include "game/contracts/actors/ActorDefinition.h"

namespace Marovane {

class ActorList final : public Asset {
public:
    std::vector<Ref<ActorDefinition>> actors;

    // Lets a range-based for run over the list itself, in stored order.
    auto begin() const { return actors.begin(); }
    auto end() const { return actors.end(); }

    static void Describe(TypeBuilder<ActorList>& type) {
        type.Field("actors", &ActorList::actors).Shorthand();
    }
};

} // namespace Marovane
