/*
 * Passes animation events on as notifications that carry a position and, where needed, the ground
 * and the speed. A handler first drops events whose clip has too little weight, if it receives a
 * weight, then works out the position and raises its notification. Steps and stomps also ask the
 * surface checker, which OnCreate makes; without one they are not raised, while the other
 * notifications still go out. The actor and the placed feet, found in OnStart, are optional.
 */
#include "game/presentation/steps/CharacterAnimationEventBroadcaster.h"

#include "game/presentation/steps/IKFootPlacement.h"

namespace Marovane::Presentation {

namespace {

// Slope steps use this fixed limit and not animWeightThreshold. At weight 0.3 and the default
// threshold of 0.1, a flat step is raised and a slope step is not.
constexpr float SlopeWeightThreshold = 0.5f;

} // namespace

void CharacterAnimationEventBroadcaster::Describe(TypeBuilder<CharacterAnimationEventBroadcaster>& type) {
    using Self = CharacterAnimationEventBroadcaster;
    type.Field("animWeightThreshold", &Self::animWeightThreshold);
    type.Field("surfaceCheckerGenerator", &Self::surfaceCheckerGenerator);

    // The methods are reached by these strings, so a string has to stay as it is even if its
    // method is renamed. The foot is a template argument, which lets three names share one
    // handler.
    type.Method("OnFootstep", &Self::OnFootstep<Foot::Either>);
    type.Method("OnLeftFootstep", &Self::OnFootstep<Foot::Left>);
    type.Method("OnRightFootstep", &Self::OnFootstep<Foot::Right>);
    type.Method("OnSlopeFootstep", &Self::OnSlopeFootstep<Foot::Either>);
    type.Method("OnLeftSlopeFootstep", &Self::OnSlopeFootstep<Foot::Left>);
    type.Method("OnRightSlopeFootstep", &Self::OnSlopeFootstep<Foot::Right>);
    type.Method("OnStomp", &Self::OnStomp);
    type.Method("OnSqueak", &Self::OnSqueak);
    type.Method("OnWoodTick", &Self::OnWoodTick);
    type.Method("OnSmallSqueak", &Self::OnSmallSqueak);
    type.Method("OnSwoosh", &Self::OnSwoosh);
    type.Method("OnClap", &Self::OnClap);
    type.Method("OnSit", &Self::OnSit);
}

void CharacterAnimationEventBroadcaster::OnCreate() {
    if (surfaceCheckerGenerator)
        surfaceChecker = surfaceCheckerGenerator->GenerateSurfaceChecker();
    else
        Log::Info("{} is missing a surface checker generator.", Owner().Name());
}

void CharacterAnimationEventBroadcaster::OnStart() {
    actor = Owner().GetComponentInParent<IActor>();
    ikFeet = Owner().GetComponent<IKFootPlacement>();
}

template<CharacterAnimationEventBroadcaster::Foot foot>
void CharacterAnimationEventBroadcaster::OnFootstep(AnimationEvent event) {
    // The limit itself passes: with a threshold of 0.25, a weight of 0.25 is heard and 0.2 is
    // dropped.
    if (event.weight >= animWeightThreshold)
        Step(onFootstep, foot);
}

template<CharacterAnimationEventBroadcaster::Foot foot>
void CharacterAnimationEventBroadcaster::OnSlopeFootstep(AnimationEvent event) {
    if (event.weight >= SlopeWeightThreshold)
        Step(onSlopeFootstep, foot);
}

// Receives no event and so no weight: a stomp is raised however little its clip shows.
void CharacterAnimationEventBroadcaster::OnStomp() {
    if (!surfaceChecker)
        return;

    const Vec3 position = PositionOf(Foot::Either);
    // Has to come before CurrentSurface, which only reports what the checker has already found.
    surfaceChecker->DetermineSurface(position);
    onStomp.Raise(position, surfaceChecker->CurrentSurface());
}

void CharacterAnimationEventBroadcaster::OnSqueak(AnimationEvent event) {
    if (event.weight >= animWeightThreshold)
        onSqueak.Raise(PositionOf(Foot::Either), Speed());
}

void CharacterAnimationEventBroadcaster::OnWoodTick(AnimationEvent event) {
    if (event.weight >= animWeightThreshold)
        onWoodTick.Raise(PositionOf(Foot::Either));
}

void CharacterAnimationEventBroadcaster::OnSmallSqueak(AnimationEvent event) {
    if (event.weight >= animWeightThreshold)
        onSmallSqueak.Raise(PositionOf(Foot::Either));
}

void CharacterAnimationEventBroadcaster::Step(const FootstepEvent& step, Foot foot) {
    if (!surfaceChecker)
        return;

    const Vec3 position = PositionOf(foot);
    surfaceChecker->DetermineSurface(position);
    step.Raise(position, surfaceChecker->CurrentSurface(), Speed());
}

Vec3 CharacterAnimationEventBroadcaster::PositionOf(Foot foot) const {
    // Feet that are not being placed are still where they last were, which may be across the town.
    if (foot == Foot::Either || !ikFeet || !ikFeet->IsPlacing())
        return GetTransform().Position();

    // These are the ground points found by the foot rays, not the animated feet, so the surface
    // search starts at the floor.
    return foot == Foot::Left ? ikFeet->LFootPos() : ikFeet->RFootPos();
}

float CharacterAnimationEventBroadcaster::Speed() const {
    // Either the actor or its motor may be missing, and the speed is then 0. The length covers the
    // whole velocity, so falling counts as well as walking.
    const auto motor = actor ? actor->GetModules().motor : nullptr;
    return motor ? glm::length(motor->Velocity()) : 0.0f;
}

} // namespace Marovane::Presentation
