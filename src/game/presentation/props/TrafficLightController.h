#pragma once

#include "engine/scene/GameObject.h"
#include "game/presentation/sounds/HeldSound.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Marovane::Presentation {

/// Cycles between green and red, each ending in yellow. It holds cars by standing an actor in their way.
class TrafficLightController final : public Component {
public:
    static void Describe(TypeBuilder<TrafficLightController>& type);

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override { sound.Drop(); }

    void BeginPhase(bool isGreen);
    void PlaceStreetLightActor() const;
    void Light(const Handle<Renderer>& lamp, const Ref<Material>& material, bool isLit) const;
    const Transform& SoundSource() const;

    // The length of each phase, in seconds.
    float redLightDelay = 0.0f;
    float greenLightDelay = 0.0f;

    Ref<Material> redMat;
    Ref<Material> greenMat;
    Ref<Material> yellowMat;
    Ref<Material> unlitMat;
    Handle<Renderer> redLight;
    Handle<Renderer> yellowLight;
    Handle<Renderer> greenLight;
    Handle<Renderer> redPedestrianLight;
    Handle<Renderer> greenPedestrianLight;

    Handle<Transform> streetLightActor;  ///< Authored at the stop line.
    Handle<Transform> streetLightOffset; ///< Where it waits while the light is green.
    Ref<PlayableAudio> trafficLightAudio;
    Ref<PlayableAudio> greenPingAudio; ///< For the pedestrians' green.
    Handle<Transform> trafficLightAudioTransform;

    bool green = true;
    float timer = 0.0f;
    Vec3 streetlightStartPos{0.0f};
    HeldSound sound;
};

} // namespace Marovane::Presentation
