#pragma once

#include "game/core/IdentityAsset.h"

namespace Marovane {

/// Something the player carries along and sets up: the easel, the exhibition table.
struct PopupObjectId : Identifier<PopupObjectId> {
    using Identifier::Identifier;
};

class PopupObjectDefinition : public IdentityAsset<PopupObjectId> {};

} // namespace Marovane
