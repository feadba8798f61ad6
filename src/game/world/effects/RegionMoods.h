#pragma once

#include "engine/graphics/effects/PostProcessVolume.h"
#include "game/contracts/world/RegionProps.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/world/regions/GenericRegionTrigger.h"

// How a place looks and sounds while somebody is in it. None of this is saved.

namespace Marovane::World {

/// Fades a post-processing profile in and out, by so much a frame.
class RegionPostProcessingTrigger final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<RegionPostProcessingTrigger>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor&) override { StartFade(0.0f, transitionSpeedOut); }
    void StartFade(float weight, float step);
    Routine Fade(float weight, float step);

    Ref<VolumeProfile> postProcessProfile;
    float transitionSpeedIn = 0.1f;
    float transitionSpeedOut = 0.2f;

    Handle<PostProcessVolume> volume;
};

/// Dims the light of its object over two seconds, and brings it back.
class RegionSunDimmerTrigger final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<RegionSunDimmerTrigger>& type);

private:
    void OnCreate() override;
    void EnterRegionBehaviour(IActor&) override { StartCoroutine(FadeTo(inRegionLightIntensity)); }
    void ExitRegionBehaviour(IActor&) override { StartCoroutine(FadeTo(defaultLightIntensity)); }
    Routine FadeTo(float intensity);

    float inRegionLightIntensity = 0.0f;

    float defaultLightIntensity = 0.0f;
};

class GenericRegionAmbience final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<GenericRegionAmbience>& type);

private:
    void EnterRegionBehaviour(IActor&) override;
    void ExitRegionBehaviour(IActor& actor) override;
    void OnDestroy() override;
    Routine StopUnlessStillIn(ActorId actor);
    void TellBoundSounds(void (ILoopPlayer::*action)()) const;

    Ref<PlayableAudio> ambience;
    std::vector<Handle<ILoopPlayer>> regionBoundSounds;

    std::unique_ptr<IAudioInstance> ambienceInstance;
};

/// Somebody who knocks at a door, ever less patiently, until the player goes out. It drives its object's animator.
class IntroHouseRegionKnockingEvent final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<IntroHouseRegionKnockingEvent>& type);

private:
    void EnterRegionBehaviour(IActor&) override { StartCoroutine(KeepKnocking()); }
    void ExitRegionBehaviour(IActor&) override { StopAllCoroutines(); }
    Routine KeepKnocking();
    void Knock(bool isCalm) const;

    std::string calmKnock;
    std::string aggressiveKnock;
    Ref<PlayableAudio> calmKnockAudio;
    Ref<PlayableAudio> aggressiveKnockAudio;
};

} // namespace Marovane::World
