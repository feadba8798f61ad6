#pragma once

#include "game/presentation/sounds/HeldSound.h"
#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {

/// A car that drives in a circle about its object, and stops, honking, for whoever is in its regions.
class BusinessCarRegionTrigger final : public GenericRegionTrigger {
public:
    static void Describe(TypeBuilder<BusinessCarRegionTrigger>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void EnterRegionBehaviour(IActor& actor) override;
    void ExitRegionBehaviour(IActor& actor) override;

    void HandleBlock();
    void HandleClearRoad();
    void Drive();
    void PlayOnce(const Ref<PlayableAudio>& audio) const;
    const Transform& SoundSource() const { return carAudioSource ? *carAudioSource : GetTransform(); }

    float speedMult = 1.0f; ///< In degrees a second.
    float startMaxDelay = 3.0f;
    float accSpeed = 10.0f;
    Ref<ActorDefinition> trafficLightActor; ///< The one who is not honked at.
    float shakeSeed = 0.0f;
    float shakeFreq = 1.0f;
    float shakeMagnit = 1.0f;
    Ref<PlayableAudio> carLoopAudio;
    Ref<PlayableAudio> carHonkAudio;
    Ref<PlayableAudio> carStopAudio;
    Ref<PlayableAudio> carStartAudio;
    Handle<Transform> carAudioSource;

    Handle<IActor> carActor;
    std::vector<Handle<IActor>> actorsBlockingCar; ///< Once for each report.
    float speed = 0.0f;                            ///< In degrees a fixed step.
    bool blocked = false;
    std::optional<float> restartTime;
    Presentation::HeldSound loop;
    Presentation::HeldSound honk;
};

} // namespace Marovane::World
