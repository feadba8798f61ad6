/*
 * Adds the component and state behaviour types for bodies and props to the registry it is given.
 * It keeps nothing itself and runs as the first step of RegisterTypes, which adds the remaining
 * types to the same registry. Add is a template instantiated for each type by name, so a new type
 * needs both its header among the includes and a line in the function.
 */
#include "engine/scene/data/TypeRegistry.h"
#include "game/presentation/RegisterTypes.h"
#include "game/presentation/animators/SmallAnimators.h"
#include "game/presentation/animators/StateBehaviours.h"
#include "game/presentation/emotions/EmotionBehaviours.h"
#include "game/presentation/gaze/HeadLook.h"
#include "game/presentation/hints/ActorHoverName.h"
#include "game/presentation/hints/ActorSpotlight.h"
#include "game/presentation/hints/MonoActorHoverName.h"
#include "game/presentation/items/NewItemAnimationController.h"
#include "game/presentation/props/TrafficLightController.h"
#include "game/presentation/props/TrainFollower.h"
#include "game/presentation/sounds/AudioPlayers.h"
#include "game/presentation/steps/CharacterAnimationEventBroadcaster.h"
#include "game/presentation/steps/CharacterMovementEffects.h"
#include "game/presentation/steps/IKFootPlacement.h"
#include "game/presentation/steps/Surfaces.h"
#include "game/presentation/talk/ConversationReactions.h"
#include "game/presentation/talk/StepAsideAfterTalk.h"
#include "game/presentation/talk/Voices.h"

namespace Marovane::Presentation {

// The blocks follow the subject of the types, and no line uses the result of another. Within a
// block the names are in plain character order, which is why AnimParameterWeight stands before
// AnimationCycleOffset: a capital P sorts before a small a.
void RegisterBodyTypes(TypeRegistry& registry) {
    registry.Add<AnimParameterWeight>();
    registry.Add<AnimationCycleOffset>();
    registry.Add<BlendShape>();
    registry.Add<CharacterAnimationSpeedModifier>();
    registry.Add<FishingRodAnimator>();
    registry.Add<GenericCurveAnimator>();
    registry.Add<GenericNoiseAnimator>();
    // This behaviour looks for a SetObjectActiveInAnimationState on its animator's object and does
    // nothing without one, so the two types are of use only together. The component's nested
    // ObjToActivate has no line here, as it is a plain struct that lives inside the component's
    // list.
    registry.Add<ObjActiveAnimState>();
    registry.Add<PreventAnyState>();
    registry.Add<RotateOverTime>();
    registry.Add<SetAnimBool>();
    registry.Add<SetAnimBoolFalse>();
    registry.Add<SetBoolEnter>();
    registry.Add<SetBoolExit>();
    registry.Add<SetObjectActiveInAnimationState>();

    registry.Add<AnimationActorEmotionBehaviour>();
    registry.Add<AnimationEmotionBindings>();
    registry.Add<CreateAnimationEmotionBindingsInChild>();
    registry.Add<SadWalkEmotionBehaviour>();

    registry.Add<HeadLookAtInterestPoint>();
    registry.Add<InterestLookAt>();
    registry.Add<PauseHeadLookAtDuringState>();

    registry.Add<ActorHoverName>();
    registry.Add<ActorSpotlightFocus>();
    registry.Add<MonoActorHoverName>();
    registry.Add<MonoActorSpotlight>();

    registry.Add<NewItemAnimationController>();

    registry.Add<ClickAudioPlayer>();
    registry.Add<EnableDisableSound>();
    registry.Add<InteractParticleSoundPlayer>();
    registry.Add<KeyToggleableAudio>();
    registry.Add<ParticleAudioPlayer>();
    registry.Add<SpatializedLoopPlayer>();
    registry.Add<TriggeredAudio>();

    registry.Add<CharacterAnimationEventBroadcaster>();
    registry.Add<CharacterMovementAudio>();
    registry.Add<CharacterMovementVFX>();
    registry.Add<IKFootPlacement>();
    registry.Add<SurfaceCheckerGenerator>();
    registry.Add<SurfaceMaterialDefinition>();
    registry.Add<SurfaceMaterialTag>();

    registry.Add<ActorConversationCamera>();
    registry.Add<ActorVoiceConfig>();
    registry.Add<DebugVoicePlayer>();
    registry.Add<EnumVoiceSelector>();
    registry.Add<FilteredVoicePlayerConfig>();
    registry.Add<GamepadCollider>();
    registry.Add<PlayVoicePlayer>();
    registry.Add<SetBodytype>();
    registry.Add<SetInConversationBool>();
    registry.Add<SimpleVoicePlayerConfig>();
    registry.Add<StepAsideAfterTalk>();

    // LoopPath and the two types after it close the list of props here; OpenableDoor and
    // BlendShapeInterpolation are added by RegisterTypes instead.
    registry.Add<LoopPath>();
    registry.Add<TrafficLightController>();
    registry.Add<TrainFollower>();
}

} // namespace Marovane::Presentation
