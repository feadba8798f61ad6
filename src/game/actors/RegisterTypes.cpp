/*
 * Adds the actor module's components, assets and configs to the type registry, one call for each
 * type. The type is a template argument, so a new one needs both its header above and its own line
 * here.
 */
#include "game/actors/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/actors/ActorEntity.h"
#include "game/actors/MonoActorDictionary.h"
#include "game/actors/Personas.h"
#include "game/actors/ProxyActorEntity.h"
#include "game/actors/QuestActivationCondition.h"
#include "game/actors/TransformNode.h"
#include "game/actors/avatars/AvatarAnimator.h"
#include "game/actors/avatars/CharacterAvatars.h"
#include "game/actors/avatars/MarovaneReplacer.h"
#include "game/actors/avatars/PlayerAvatarSelection.h"
#include "game/actors/avatars/StoredUseCharacterCallback.h"
#include "game/actors/brain/IdleActorBrain.h"
#include "game/actors/brain/MovementResolvers.h"
#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/actors/emotion/MonoActorEmotionalStates.h"
#include "game/actors/motion/ActorMotorLocomotion.h"
#include "game/actors/motion/MRVLocomotion.h"
#include "game/actors/motion/NavAgentActorMotor.h"
#include "game/actors/motion/SimpleMotors.h"

namespace Marovane::Actors {

void RegisterTypes(TypeRegistry& registry) {
    // Interfaces and helpers made directly in code, such as FixedStringPersona and VoidNode, are
    // not in this list.
    registry.Add<ActorEntity>();
    registry.Add<ActorPersona>();
    registry.Add<ItemStandPersona>();
    registry.Add<MonoActorDictionary>();
    // This and UniqueTrigger add no members to IdentityAsset, but they are distinct types with
    // different id types, and each needs its own entry.
    registry.Add<NodeUniqueId>();
    registry.Add<ProxyActorEntity>();
    registry.Add<QuestActivationCondition>();
    registry.Add<TransformNode>();
    registry.Add<UniqueTrigger>();

    registry.Add<AvatarSelection>();
    registry.Add<PlayerAvatarSelection>();
    registry.Add<StoredUseCharacterCallback>();
    // Its nested TransformConfig has a Describe of its own but no entry here; it is described as
    // the type of two of the animator's fields.
    registry.Add<AvatarAnimator>();
    registry.Add<LODAvatar>();
    registry.Add<PrefabAvatar>();
    registry.Add<VRoidAvatar>();
    registry.Add<SpecialMarovaneReplacer>();
    registry.Add<SwappableAvatar>();
    // The concrete marshalling is added, while its base AvatarSelectionMarshalling is abstract and
    // is not. AvatarSelection refers to it through that base.
    registry.Add<VroidAvatarSelectionMarshalling>();

    registry.Add<GenericMessageResolverConfig>();
    registry.Add<IdleBrainConfig>();
    registry.Add<LookAtPointMessageResolverConfig>();
    registry.Add<MoveToPointMessageResolverConfig>();

    registry.Add<ActorEmotionBroadcaster>();
    registry.Add<MonoActorEmotionalStates>();

    registry.Add<ActorLocomotionMotorConfig>();
    registry.Add<BasicAnimatorPropertyUpdaterConfig>();
    registry.Add<BlendTreeAnimatorPropertyUpdaterConfig>();
    registry.Add<GhostMotorConfig>();
    registry.Add<MRVLocomotion>();
    registry.Add<NavAgentActorMotorConfig>();
    registry.Add<StationaryMotorConfig>();
}

} // namespace Marovane::Actors
