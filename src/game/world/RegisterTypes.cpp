/*
 * Fills a TypeRegistry with the types of the game world: cameras, cat, props, level-of-detail
 * scripts, homes, regions and teleports. The one function first hands the registry to
 * RegisterAtmosphereTypes and then adds the remaining types itself, so a single call covers both
 * lists. The two lists share no type, and a type should stay in just one of them. Types that are
 * only built in code, or that only serve as a base or as a part of another type, have no line of
 * their own here.
 */
#include "game/world/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/world/RegisterAtmosphereTypes.h"
#include "game/world/cameras/Blends.h"
#include "game/world/cameras/CameraControllers.h"
#include "game/world/cameras/CameraShakeLayers.h"
#include "game/world/cameras/CameraTargets.h"
#include "game/world/cameras/ConversationTranspose.h"
#include "game/world/cameras/GenericRegionCameraShake.h"
#include "game/world/cameras/TraversalTranspose.h"
#include "game/world/cameras/Viewports.h"
#include "game/world/cat/CatActivationCondition.h"
#include "game/world/cat/CatTeaseHoverName.h"
#include "game/world/cat/CatTeaseSequence.h"
#include "game/world/homes/Home.h"
#include "game/world/homes/MonoHomeTracker.h"
#include "game/world/lod/LODScript.h"
#include "game/world/props/CollectiveCurtain.h"
#include "game/world/props/CookieClickerMiniGame.h"
#include "game/world/props/HangingCable.h"
#include "game/world/props/LiftHouses.h"
#include "game/world/props/PaintingAlias.h"
#include "game/world/props/RigidbodySpawner.h"
#include "game/world/props/ScenePostProcessing.h"
#include "game/world/props/SetQuestStateOnButtonPress.h"
#include "game/world/regions/BusinessCarRegionTrigger.h"
#include "game/world/regions/MonoActorRegionTracker.h"
#include "game/world/regions/PortalRegions.h"
#include "game/world/regions/RegionPropTriggers.h"
#include "game/world/regions/RegionReactions.h"
#include "game/world/regions/RegionShapes.h"
#include "game/world/regions/StoryRegionTriggers.h"
#include "game/world/scripts/ColorRangeGenerator.h"
#include "game/world/teleports/MuseumTriggers.h"
#include "game/world/teleports/TeleportQuestTriggers.h"
#include "game/world/teleports/TeleportResolvers.h"
#include "game/world/time/MonoGameTime.h"

namespace Marovane::World {

void RegisterTypes(TypeRegistry& registry) {
    // The atmosphere list lives in its own source file, which keeps the music and weather headers
    // out of this one. Calling that function separately on the same registry would add its types a
    // second time.
    RegisterAtmosphereTypes(registry);

    // The concrete ids are added, but not their base BlendIdBase, which has a pure virtual ApplyTo
    // and so cannot be instantiated.
    registry.Add<BlendId>();
    // The five shake layers share CameraShakeLayer. That base has no line here; each layer names
    // it in its own Describe through type.Base, which is how the common curves, events and bound
    // methods belong to all five.
    registry.Add<CameraShakeDirectionalLayer>();
    registry.Add<CameraShakeDirectionalRotationLayer>();
    registry.Add<CameraShakeFOVLayer>();
    registry.Add<CameraShakeLerpLayer>();
    registry.Add<CameraShakeRotationLayer>();
    // BlendFromTo, the element type of the list in Blends, has a Describe but no Add, since it is
    // a plain struct held by value and neither an asset nor a component.
    registry.Add<Blends>();
    registry.Add<ConversationTranspose>();
    registry.Add<FixedBlendId>();
    registry.Add<GenericRegionCameraShake>();
    registry.Add<InterpolatedGalleryCameraTarget>();
    // The lower-case initial is part of the class name, so the argument has to be spelled this
    // way.
    registry.Add<lookaheadTargetControl>();
    registry.Add<MainViewport>();
    // MonoVirtualCamera and VirtualCameraControllerConfig are the two authored ways to a camera
    // controller. The VirtualCameraController that both of them create takes a camera in its
    // constructor and is made only in code, so it is not added.
    registry.Add<MonoVirtualCamera>();
    registry.Add<TraversalTranspose>();
    registry.Add<TraversalTransposeRegionModifier>();
    registry.Add<VirtualCameraControllerConfig>();
    // VistaneBlendCamera names a camera's object and VistaneBrainBlendConfigAssigner builds the
    // table that looks for those names, so authored blends by name depend on both being available.
    registry.Add<VistaneBlendCamera>();
    registry.Add<VistaneBrainBlendConfigAssigner>();
    registry.Add<VistaneMainViewport>();
    registry.Add<VistaneTargetGroupBlender>();

    registry.Add<CatActivationCondition>();
    registry.Add<CatInteractable>();
    registry.Add<CatTeaseHoverName>();
    registry.Add<CatTeaseSequence>();

    registry.Add<CollectiveCurtain>();
    // BirdController is a different type from RegionBirdController, which RegisterAtmosphereTypes
    // adds.
    registry.Add<BirdController>();
    registry.Add<DisableOnStart>();
    registry.Add<RigidbodySpawner>();
    registry.Add<ScenePostProcessing>();
    registry.Add<SetQuestStateOnButtonPress>();

    // Each level-of-detail script is a type of its own with its own line; adding one of them does
    // not bring in the others. ReplaceMaterial and the two types after it belong to this block
    // although they lack the prefix.
    registry.Add<LODScript_DiscardGameObject>();
    registry.Add<LODScript_DoNotDiscardGameObject>();
    registry.Add<LODScript_ReplaceWithGameObject>();
    registry.Add<LODScript_RemoveComponent>();
    registry.Add<LODScript_ReplaceAnimator>();
    registry.Add<LODScript_ReplaceVolumeProfile>();
    registry.Add<LODScript_SetActive>();
    registry.Add<LODScript_ModifySkinnedMeshBounds>();
    registry.Add<LODScript_VistaneVirtualCamera>();
    registry.Add<LODScript_Collider>();
    registry.Add<LODScript_ExpandRegions>();
    registry.Add<LODScript_Lightmapping>();
    registry.Add<LODScript_MeshRendererLighting>();
    registry.Add<LODScript_MeshRendererStaticShadowCasting>();
    registry.Add<LODScript_MeshReplacer>();
    registry.Add<LODScript_OverrideLight>();
    registry.Add<LODScript_UpdateTransform>();
    registry.Add<LODScript_UseKesmarLightGroup>();
    registry.Add<ReplaceMaterial>();
    registry.Add<AspectRatioTransformLerper>();
    registry.Add<GeneratedMaterialReplacement>();

    registry.Add<ColorRangeGenerator>();
    registry.Add<RemoveShadowsFromMesh>();
    registry.Add<SetLightProbesAnchorFromMainMenu>();
    registry.Add<CookieClickerMiniGame>();
    registry.Add<UpgradeButton>();
    registry.Add<GenericRegionLiftHouse>();
    registry.Add<HangingCable>();
    registry.Add<PaintingAlias>();
    registry.Add<GenericRegionLiftHouseCode>();
    registry.Add<SpecialLiftHouseIntro>();
    registry.Add<StudioSpecialRegionLiftHouse>();
    registry.Add<VirtualCameraLocationModifier>();

    registry.Add<ActorHomeSettings>();
    registry.Add<Home>();
    registry.Add<MonoGameTime>();
    registry.Add<MonoHomeTracker>();

    // These six are qualified because they live in the Loitering namespace, while the names after
    // them are found from Marovane::World without help.
    registry.Add<Loitering::CubeRegion>();
    registry.Add<Loitering::MonoActorRegionTracker>();
    registry.Add<Loitering::OneWayPortalRegion>();
    registry.Add<Loitering::SphereRegion>();
    registry.Add<Loitering::TwoWayPortalRegion>();
    // The spelling of ViewFrustrumRegion is that of the class, and must be kept here.
    registry.Add<Loitering::ViewFrustrumRegion>();
    registry.Add<BusinessCarRegionTrigger>();
    registry.Add<GenericRegionBlocker>();
    registry.Add<GenericRegionInterpolateBlendshape>();
    registry.Add<GenericRegionItemTransfer>();
    // These two jukebox types are added with the regions, apart from the other jukebox types in
    // RegisterAtmosphereTypes.
    registry.Add<GenericRegionJukeboxModifier>();
    registry.Add<GenericRegionJukeboxState>();
    registry.Add<GenericRegionLockDoor>();
    registry.Add<GenericRegionObjectEnabler>();
    registry.Add<GenericRegionOpenDoor>();
    registry.Add<GenericRegionCalls>();
    registry.Add<GenericRegionSetActive>();
    registry.Add<GenericRegionVirtualCamera>();
    registry.Add<RegionStopCar>();

    registry.Add<GenericRegionTriggerQuestTeleporter>();
    registry.Add<GenericRegionTriggerSetNewHome>();
    registry.Add<GenericRegionTriggerSetQuest>();
    registry.Add<GenericRegionTriggerTeleporter>();
    registry.Add<MonoCharacterBlockerRegion>();
    registry.Add<MonoRegionLeaveMuseumHandler>();
    registry.Add<MonoStudioCTATrigger>();
    registry.Add<RegionStartConversationIfQuestState>();
    registry.Add<RegionBarkTrigger>();
    registry.Add<SpecialQuestTeleporter>();

    registry.Add<BoatTeleportResolverBehaviour>();
    registry.Add<MarovaneTeleportResolverBehaviour>();
    registry.Add<MonoIntroBoatQuestListener>();
    registry.Add<MonoLeaveMuseumQuestTrigger>();
    registry.Add<MonoMarovaneTeleporter>();
    registry.Add<MonoTeleportCompanionIfBoatIsStolen>();
    registry.Add<MonoTeleportOnQuestAchieved>();
    registry.Add<MuseumGateRegionDoorUnlocker>();
    registry.Add<MuseumGateRegionStealKeyCloseDoor>();
}

} // namespace Marovane::World
