/*
 * Gives avatar selections an identifier type distinct from other ids.
 */
#pragma once

#include "game/core/Identifier.h"

namespace Marovane {

struct AvatarSelectionId : Identifier<AvatarSelectionId> {
    using Identifier::Identifier;
};

} // namespace Marovane
