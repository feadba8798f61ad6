/*
 * Turns a car's object about its upright axis in fixed steps, and stops it while another actor is
 * in its region. Entering and leaving only keep the list of blockers; OnFixedUpdate turns that
 * list into one of three states: driving, blocked, and waiting to restart, when blocked is still
 * set and restartTime holds a moment. Drive then eases the speed towards what the state allows.
 */
#include "game/world/regions/BusinessCarRegionTrigger.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/contracts/actors/IActor.h"
#include "game/core/IdentityOf.h"

namespace Marovane::World {

namespace {

constexpr float StartMinDelay = 0.2f;

} // namespace

void BusinessCarRegionTrigger::Describe(TypeBuilder<BusinessCarRegionTrigger>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("speedMult", &BusinessCarRegionTrigger::speedMult);
    type.Field("startMaxDelay", &BusinessCarRegionTrigger::startMaxDelay);
    type.Field("accSpeed", &BusinessCarRegionTrigger::accSpeed);
    type.Field("trafficLightActor", &BusinessCarRegionTrigger::trafficLightActor);
    type.Field("shakeSeed", &BusinessCarRegionTrigger::shakeSeed);
    type.Field("shakeFreq", &BusinessCarRegionTrigger::shakeFreq);
    type.Field("shakeMagnit", &BusinessCarRegionTrigger::shakeMagnit);
    type.Field("carLoopAudio", &BusinessCarRegionTrigger::carLoopAudio);
    type.Field("carHonkAudio", &BusinessCarRegionTrigger::carHonkAudio);
    type.Field("carStopAudio", &BusinessCarRegionTrigger::carStopAudio);
    type.Field("carStartAudio", &BusinessCarRegionTrigger::carStartAudio);
    type.Field("carAudioSource", &BusinessCarRegionTrigger::carAudioSource);
}

void BusinessCarRegionTrigger::OnCreate() {
    carActor = Owner().GetComponentInChildren<IActor>(Inactive::Include);
    GenericRegionTrigger::OnCreate();
}

void BusinessCarRegionTrigger::OnStart() {
    loop.Start(carLoopAudio, SoundSource());
    honk.Prepare(carHonkAudio, SoundSource());
}

void BusinessCarRegionTrigger::OnDestroy() {
    honk.Drop();
    loop.Drop();
}

// The car's own actor is left out, or it would block itself.
void BusinessCarRegionTrigger::EnterRegionBehaviour(IActor& actor) {
    if (carActor != &actor)
        actorsBlockingCar.emplace_back(&actor);
}

void BusinessCarRegionTrigger::ExitRegionBehaviour(IActor& actor) {
    const auto found = std::find(actorsBlockingCar.begin(), actorsBlockingCar.end(), &actor);
    if (found != actorsBlockingCar.end())
        actorsBlockingCar.erase(found);
}

void BusinessCarRegionTrigger::OnFixedUpdate() {
    if (loop)
        loop->SetParameter("CarSpeed", speed);

    // An actor destroyed inside may never report leaving, and HandleBlock would go through its
    // empty handle.
    std::erase_if(actorsBlockingCar, [](const Handle<IActor>& actor) { return !actor; });
    if (!actorsBlockingCar.empty())
        HandleBlock();
    else if (blocked)
        HandleClearRoad();

    Drive();
}

// The stop sound also plays when somebody steps in during the wait to restart. The horn does not
// start while the traffic light is among the blockers.
void BusinessCarRegionTrigger::HandleBlock() {
    if (!blocked || restartTime)
        PlayOnce(carStopAudio);

    blocked = true;
    restartTime.reset();

    const auto isLight = [&](const Handle<IActor>& actor) { return actor->Id() == IdOf(trafficLightActor); };
    if (honk && !honk->IsPlaying() && std::ranges::none_of(actorsBlockingCar, isLight))
        honk->Play();
}

// The first clear step draws the moment to start and later ones wait for it: at 10 seconds, a draw
// of 0.6 holds the car until 10.6.
void BusinessCarRegionTrigger::HandleClearRoad() {
    if (!restartTime) {
        restartTime = Time::Now() + Random::Shared().Range(StartMinDelay, startMaxDelay);
        if (honk)
            honk->Stop(false);
    } else if (Time::Now() >= *restartTime) {
        restartTime.reset();
        blocked = false;
        PlayOnce(carStartAudio);
    }
}

// The speed is in degrees per step: with a step of 0.02 and a speedMult of 50 it tops out at 1.
// The shake is set, not added, and scales with speed, so a standing car is still.
void BusinessCarRegionTrigger::Drive() {
    speed = MoveTowards(speed, blocked ? 0.0f : speedMult * Time::fixedStep, accSpeed * Time::fixedStep);

    Transform& transform = GetTransform();
    transform.SetLocalEulerAngles({0.0f, transform.LocalEulerAngles().y + speed, 0.0f});
    transform.SetLocalPosition(Axis::up * PerlinNoise(shakeSeed, Time::Now() * shakeFreq) * shakeMagnit *
                               speed);
}

void BusinessCarRegionTrigger::PlayOnce(const Ref<PlayableAudio>& audio) const {
    if (audio)
        audio->PlayOneShot(SoundSource().Position());
}

} // namespace Marovane::World
