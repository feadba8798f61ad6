#include "game/presentation/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/presentation/props/BlendShapeInterpolation.h"
#include "game/presentation/props/OpenableDoor.h"

namespace Marovane::Presentation {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<BlendShapeInterpolation>();
    registry.Add<OpenableDoor>();
}

} // namespace Marovane::Presentation
