#include "game/core/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/core/application/ApplicationEventsBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/core/application/UpdateHookBehaviour.h"
#include "game/core/authoring/MemorySettings.h"

namespace Marovane {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Add<ActivateableResource>();
    registry.Add<ApplicationEventsBroadcaster>();
    registry.Add<DynaMatSettings>();
    registry.Add<InjectableCoroutineHost>();
    registry.Add<MonoCoroutineHost>();
    registry.Add<UpdateHookBehaviour>();
}

} // namespace Marovane
