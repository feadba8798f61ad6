#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/core/Identifier.h"

namespace Marovane {

/// An asset that gives a name in data to one id, so that other data can refer to it.
template<AnyIdentifier IdType>
class IdentityAsset : public Asset {
public:
    std::uint32_t id = 0;

    static void Describe(TypeBuilder<IdentityAsset>& type) {
        type.Field("id", &IdentityAsset::id).Required();
    }

    IdType Id() const { return IdType(id); }
};

} // namespace Marovane
