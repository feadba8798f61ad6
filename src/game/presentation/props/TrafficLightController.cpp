/*
 * Runs a two-phase traffic light on the fixed step and shows it through lamp materials, a sound
 * parameter and an actor moved between two places. OnStart begins with green; from then on
 * OnFixedUpdate advances timer, lets BeginPhase flip green when the phase has run out, and derives
 * the actor's place and the five lamps anew from those two values. Yellow is not a phase of its
 * own but the tail of either one.
 */
#include "game/presentation/props/TrafficLightController.h"

#include "engine/base/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"

namespace Marovane::Presentation {

namespace {

constexpr float YellowSeconds = 2.0f;

} // namespace

void TrafficLightController::Describe(TypeBuilder<TrafficLightController>& type) {
    type.Field("redLightDelay", &TrafficLightController::redLightDelay);
    type.Field("greenLightDelay", &TrafficLightController::greenLightDelay);
    type.Field("redMat", &TrafficLightController::redMat);
    type.Field("greenMat", &TrafficLightController::greenMat);
    type.Field("yellowMat", &TrafficLightController::yellowMat);
    type.Field("unlitMat", &TrafficLightController::unlitMat);
    type.Field("redLight", &TrafficLightController::redLight);
    type.Field("yellowLight", &TrafficLightController::yellowLight);
    type.Field("greenLight", &TrafficLightController::greenLight);
    type.Field("redPedestrianLight", &TrafficLightController::redPedestrianLight);
    type.Field("greenPedestrianLight", &TrafficLightController::greenPedestrianLight);
    type.Field("streetLightActor", &TrafficLightController::streetLightActor).Required();
    type.Field("streetLightOffset", &TrafficLightController::streetLightOffset).Required();
    type.Field("trafficLightAudio", &TrafficLightController::trafficLightAudio);
    type.Field("greenPingAudio", &TrafficLightController::greenPingAudio);
    type.Field("trafficLightAudioTransform", &TrafficLightController::trafficLightAudioTransform);
}

void TrafficLightController::OnStart() {
    // Taken before the first fixed step moves the actor, as this is the place it returns to at
    // red.
    streetlightStartPos = streetLightActor->Position();
    // Started before BeginPhase, which sets the LightColor parameter on the running sound.
    sound.Start(trafficLightAudio, SoundSource());
    BeginPhase(true);
}

void TrafficLightController::OnFixedUpdate() {
    timer += Time::Delta();
    if (timer > (green ? greenLightDelay : redLightDelay))
        BeginPhase(!green);

    PlaceStreetLightActor();

    // True for the last two seconds of either phase: with a delay of 10, from just after 8 until
    // the phase flips. A delay under 2 is yellow throughout.
    const bool yellow = timer + YellowSeconds > (green ? greenLightDelay : redLightDelay);
    Light(greenLight, greenMat, green && !yellow);
    Light(yellowLight, yellowMat, yellow);
    Light(redLight, redMat, !green && !yellow);
    // Pedestrians get the opposite of the cars' phase and no yellow, so their lamps change only
    // when the phase flips.
    Light(redPedestrianLight, redMat, green);
    Light(greenPedestrianLight, greenMat, !green);
}

void TrafficLightController::BeginPhase(bool isGreen) {
    green = isGreen;
    timer = 0.0f;

    if (sound)
        sound->SetParameter("LightColor", green ? 1.0f : 0.0f);
    if (!green && greenPingAudio)
        greenPingAudio->PlayOneShot(SoundSource().Position());
}

void TrafficLightController::PlaceStreetLightActor() const {
    streetLightActor->SetPosition(green ? streetLightOffset->Position() : streetlightStartPos);
    if (auto* collider = streetLightActor->Owner().GetComponent<Collider>())
        collider->SetEnabled(!green);
    if (!green)
        streetLightActor->Owner().SetActive(true);
}

void TrafficLightController::Light(const Handle<Renderer>& lamp, const Ref<Material>& material,
                                   bool isLit) const {
    if (lamp)
        lamp->SetSharedMaterial(isLit ? material : unlitMat);
}

const Transform& TrafficLightController::SoundSource() const {
    return trafficLightAudioTransform ? *trafficLightAudioTransform : GetTransform();
}

} // namespace Marovane::Presentation
