#pragma once

#include "game/core/IdentityAsset.h"

namespace Marovane {

/// A named area of the world.
struct RegionId : Identifier<RegionId> {
    using Identifier::Identifier;
};

class RegionEntry : public IdentityAsset<RegionId> {};

} // namespace Marovane
