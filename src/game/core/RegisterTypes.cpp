/*
 * Adds the core layer's types for start-up, coroutine hosts, sound and LOD to the registry that
 * the caller passes in. The matching header only declares TypeRegistry in advance, so its
 * definition is included here, as are the headers of the types given to Add.
 */
#include "game/core/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/core/application/ApplicationEventsBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/core/application/StartupSequencer.h"
#include "game/core/application/UpdateHookBehaviour.h"
#include "game/core/audio/AudioInitializePostprocessAction.h"
#include "game/core/audio/EventPlayableAudio.h"
#include "game/core/audio/MixerBusSettings.h"
#include "game/core/audio/PlayAnimatorSound.h"
#include "game/core/audio/RandomizedPlayableAudio.h"
#include "game/core/authoring/MemorySettings.h"
#include "game/core/instantiation/AddressableCacheServiceModule.h"
#include "game/core/lod/LODObjects.h"
#include "game/core/lod/LODSelector.h"

namespace Marovane {

// PlainApplicationEventsBroadcaster shares a header with a listed type but is left out, being no
// component. MonoCoroutineHost is listed although its own CreatePersistent adds it from code.
void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Add<AddressableCacheServiceModule>();
    registry.Add<ActivateableResource>();
    registry.Add<AnimatorSoundOverride>();
    registry.Add<ApplicationEventsBroadcaster>();
    registry.Add<AudioInitializePostprocessAction>();
    registry.Add<DynaMatSettings>();
    registry.Add<EventPlayableAudio>();
    registry.Add<InjectableCoroutineHost>();
    registry.Add<LODModule>();
    registry.Add<LODRoot>();
    registry.Add<LODFarDistance>();
    registry.Add<LODScene>();
    registry.Add<MixerBusSettings>();
    registry.Add<MonoCoroutineHost>();
    registry.Add<PlayAnimatorSound>();
    registry.Add<RandomizedPlayableAudio>();
    registry.Add<StartupSequencer>();
    registry.Add<UpdateHookBehaviour>();
}

} // namespace Marovane
