/*
 * Gives actors an id type of their own, distinct from NodeId and other identifiers.
 */
#pragma once

#include "game/core/Identifier.h"

namespace Marovane {

struct ActorId : Identifier<ActorId> {
    using Identifier::Identifier;
};

} // namespace Marovane
