/*
 * Changes the look or sound of a place while somebody is in its regions: a post-processing volume,
 * a light, a looping ambience and a knocking at the door. The classes are independent of each
 * other and share only the region trigger they build on. Entering and leaving mostly start or stop
 * coroutines, which carry the change on over the following frames.
 */
#include "game/world/effects/RegionMoods.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Light.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/injection/Inject.h"

#include <algorithm>

namespace Marovane::World {

void RegionPostProcessingTrigger::EnterRegionBehaviour(IActor&) {
    // A volume acts on every camera wherever it is; below this object it ends with it.
    if (!volume) {
        volume = &GameObject::Create("PostProcessVolume", &Owner()).AddComponent<PostProcessVolume>();
        volume->profile = postProcessProfile;
        // A new volume starts unseen. One that is still fading out is used again, and its fade
        // turns round from the weight it has reached.
        volume->weight = 0.0f;
    }
    StartFade(1.0f, transitionSpeedIn);
}

void RegionPostProcessingTrigger::StartFade(float weight, float step) {
    // A fade still running would pull the weight the other way, and a fade-out could destroy the
    // volume, so it has to stop first.
    StopAllCoroutines();
    if (volume)
        StartCoroutine(Fade(weight, step));
}

Routine RegionPostProcessingTrigger::Fade(float weight, float step) {
    // The step is per frame, not per second: from 0 to 1 by 0.1 takes ten frames. MoveTowards
    // lands exactly on its target, which is why comparing floats for equality ends the loop.
    while ((volume->weight = MoveTowards(volume->weight, weight, step)) != weight)
        co_await EndOfFrame{};

    if (weight == 0.0f)
        volume->Owner().DestroyNow();
}

void RegionPostProcessingTrigger::Describe(TypeBuilder<RegionPostProcessingTrigger>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("postProcessProfile", &RegionPostProcessingTrigger::postProcessProfile).Required();
    type.Field("transitionSpeedIn", &RegionPostProcessingTrigger::transitionSpeedIn).Range(0.001f, 1.0f);
    type.Field("transitionSpeedOut", &RegionPostProcessingTrigger::transitionSpeedOut).Range(0.001f, 1.0f);
}

void RegionSunDimmerTrigger::OnCreate() {
    GenericRegionTrigger::OnCreate();
    // Read before any fade has touched the light, as this is the value that leaving goes back to.
    defaultLightIntensity = Owner().RequireComponent<Light>().intensity;
}

Routine RegionSunDimmerTrigger::FadeTo(float intensity) {
    constexpr float seconds = 2.0f;
    const Handle<Light> light = &Owner().RequireComponent<Light>();
    const float start = light->intensity;

    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::Delta()) {
        // Goes by elapsed time, unlike the fade of the volume: from 1.0 to 0.2, the light is at
        // 0.8 after half a second.
        light->intensity = Lerp(start, intensity, elapsed / seconds);
        co_await NextFrame{};
    }
}

void RegionSunDimmerTrigger::Describe(TypeBuilder<RegionSunDimmerTrigger>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("inRegionLightIntensity", &RegionSunDimmerTrigger::inRegionLightIntensity);
}

void GenericRegionAmbience::EnterRegionBehaviour(IActor&) {
    if (!ambience)
        return Log::Warning("{} has a region ambience but no playable audio assigned", Owner().Name());
    // Entering a second region of the same ambience leaves the running sound alone and does not
    // start it over.
    if (ambienceInstance)
        return;

    ambienceInstance = ambience->SpawnInstance();
    ambienceInstance->SetPosition(GetTransform().Position());
    ambienceInstance->Play();
    TellBoundSounds(&ILoopPlayer::StartSound);
}

void GenericRegionAmbience::ExitRegionBehaviour(IActor& actor) {
    // Passes the id and not the actor, because the coroutine goes on after this call has returned.
    if (ambienceInstance)
        StartCoroutine(StopUnlessStillIn(actor.Id()));
}

Routine GenericRegionAmbience::StopUnlessStillIn(ActorId actor) {
    // A step from one of the regions into another is announced as a leave and an enter, in either order, in
    // one pass. By the end of the frame both have been, and only a step out of them all ends the ambience.
    co_await EndOfFrame{};

    const auto regions = Inject::Get<IActorRegionChangeBroadcaster>();
    const auto holds = [&](RegionId region) { return regions->IsActorInRegion(actor, region); };
    // After a step from one region into another, the new one is found here and the sound plays on
    // without a gap. When several leaves come in one frame, the first to get here ends the
    // ambience and the others find no instance.
    if (!ambienceInstance || std::ranges::any_of(GetRegions(), holds))
        co_return;

    // Empties the member as well, so that the next enter spawns a new instance.
    std::exchange(ambienceInstance, nullptr)->StopAndRelease(false);
    TellBoundSounds(&ILoopPlayer::StopSound);
}

void GenericRegionAmbience::OnDestroy() {
    if (ambienceInstance)
        ambienceInstance->StopAndRelease(false);
}

void GenericRegionAmbience::TellBoundSounds(void (ILoopPlayer::*action)()) const {
    // Skips empty handles and sounds that are not bound to a region, which keep playing or stay
    // silent as they were.
    for (const Handle<ILoopPlayer>& sound : regionBoundSounds) {
        if (sound && sound->IsRegionBound())
            (*sound.*action)();
    }
}

void GenericRegionAmbience::Describe(TypeBuilder<GenericRegionAmbience>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("ambience", &GenericRegionAmbience::ambience);
    type.Field("regionBoundSounds", &GenericRegionAmbience::regionBoundSounds);
}

Routine IntroHouseRegionKnockingEvent::KeepKnocking() {
    // One knock and the pause after it, in seconds. Equal bounds make the pause a fixed one.
    struct Beat {
        bool isCalm;
        float shortestPause;
        float longestPause;
    };
    constexpr std::array<Beat, 5> opening{
        {{true, 5, 5}, {true, 4, 4}, {false, 3, 3}, {false, 2, 2}, {false, 15, 15}}};
    constexpr std::array<Beat, 4> refrain{{{true, 3, 4}, {true, 3, 5}, {false, 4, 6}, {false, 10, 15}}};

    co_await WaitSeconds{60.0f};
    // The opening is played once, then the refrain for ever, until leaving stops the coroutine.
    // Counted from the enter, the opening knocks calmly at 60 and 65 s and aggressively at 69, 72
    // and 74 s; the refrain begins at 89 s and takes 20 to 30 s a round. Entering again starts
    // from the first wait.
    for (std::span<const Beat> beats = opening;; beats = refrain) {
        for (const Beat& beat : beats) {
            Knock(beat.isCalm);
            co_await WaitSeconds{Random::Shared().Range(beat.shortestPause, beat.longestPause)};
        }
    }
}

void IntroHouseRegionKnockingEvent::Knock(bool isCalm) const {
    (isCalm ? calmKnockAudio : aggressiveKnockAudio)->PlayOneShotAttached(GetTransform());
    Owner().RequireComponent<Animator>().SetTrigger(isCalm ? calmKnock : aggressiveKnock);
}

void IntroHouseRegionKnockingEvent::Describe(TypeBuilder<IntroHouseRegionKnockingEvent>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("calmKnock", &IntroHouseRegionKnockingEvent::calmKnock);
    type.Field("aggressiveKnock", &IntroHouseRegionKnockingEvent::aggressiveKnock);
    type.Field("calmKnockAudio", &IntroHouseRegionKnockingEvent::calmKnockAudio).Required();
    type.Field("aggressiveKnockAudio", &IntroHouseRegionKnockingEvent::aggressiveKnockAudio).Required();
}

} // namespace Marovane::World
