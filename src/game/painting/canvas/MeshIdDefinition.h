#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/painting/PaintIds.h"

namespace Marovane::Painting {

/// The identity of one shape of canvas.
class MeshIdDefinition : public Asset {
public:
    std::uint32_t id = 0;

    static void Describe(TypeBuilder<MeshIdDefinition>& type) { type.Field("id", &MeshIdDefinition::id); }

    MeshId Id() const { return MeshId(id); }
};

} // namespace Marovane::Painting
