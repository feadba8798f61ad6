/*
 * Flies a bird between its perch and a random point in the sky. Region events start a short
 * hesitation, at whose end playerClose flips; OnUpdate then moves a control point towards the
 * matching end and derives the bird's position, size and facing from it.
 */
#include "game/world/effects/RegionBirdController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <bit>

namespace Marovane::World {

void RegionBirdController::OnCreate() {
    GenericRegionTrigger::OnCreate();

    // From a generator of its own, seeded by where the bird sits, so that each bird keeps a moment of its own and
    // the game's shared sequence, and with it the gossip, stays as it was.
    if (birdAnim) {
        const Vec3 sitting = GetTransform().Position();
        // The rotation keeps x and z from cancelling out: without it, every perch with equal x and
        // z would get the seed 0.
        const auto seed =
            std::bit_cast<std::uint32_t>(sitting.x) ^ std::rotl(std::bit_cast<std::uint32_t>(sitting.z), 16);
        Random offsets(seed);
        birdAnim->SetFloat("cycleOffset", offsets.Value());
    }

    startScale = GetTransform().LocalScale();
    startPos = controlPoint = GetTransform().Position();
    PickDestination();
}

void RegionBirdController::PickDestination() {
    // The height is fixed and only the sideways parts are random, so a point picked from the perch
    // is at least 20 units away and OnUpdate does not divide by zero.
    constexpr int reach = 20;
    const int east = Random::Shared().Range(-reach, reach);
    const int north = Random::Shared().Range(-reach, reach);
    destination = GetTransform().Position() + Vec3(east, reach, north);
}

void RegionBirdController::EnterRegionBehaviour(IActor&) {
    if (hesitation.IsRunning())
        return;

    PickDestination();
    if (birbAudio)
        birbAudio->PlayOneShotAttached(GetTransform());
    // Birds take off up to 0.4 s after the event, each with its own delay; the return waits 5 to
    // 10 s.
    hesitation = StartCoroutine(SetPlayerCloseAfter(Random::Shared().Range(0.0f, 0.4f), true));
}

void RegionBirdController::ExitRegionBehaviour(IActor&) {
    if (!hesitation.IsRunning())
        hesitation =
            StartCoroutine(SetPlayerCloseAfter(static_cast<float>(Random::Shared().Range(5, 10)), false));
}

Routine RegionBirdController::SetPlayerCloseAfter(float seconds, bool isClose) {
    co_await WaitSeconds{seconds};
    playerClose = isClose;
}

void RegionBirdController::OnUpdate() {
    constexpr float shrinkingDistance = 10.0f;
    Transform& bird = GetTransform();
    if (birdAnim)
        birdAnim->SetBool("grounded", glm::distance(bird.Position(), startPos) < 0.1f);

    // Measured from the control point, without the sideways bend. With the destination 20 units
    // from the perch and 5 left to go, shareLeft is 0.25 and the bird has half its size; it
    // vanishes on arrival and grows again on the way back.
    const float wayLeft = glm::distance(controlPoint, destination);
    const float shareLeft = wayLeft / glm::distance(startPos, destination);
    bird.SetLocalScale(startScale * Clamp01(wayLeft / shrinkingDistance));

    const Vec3 target = playerClose ? destination : startPos;
    controlPoint = SmoothDamp(controlPoint, target, velocity, smoothTime, Time::Delta(), maxSpeed);
    // The bend is added to the shown position only. Were it fed back into controlPoint, it would
    // pile up from frame to frame.
    bird.SetPosition(controlPoint +
                     Vec3(offsetX.Evaluate(shareLeft), 0.0f, offsetZ.Evaluate(shareLeft)) * curveStrength);
    Face(target);
}

void RegionBirdController::Face(Vec3 target) const {
    Transform& bird = GetTransform();
    // Flattened, so that the bird turns without pitching up at its target. With no horizontal way
    // left it keeps its present rotation.
    const Vec3 heading = Normalized(ProjectOnPlane(target - bird.Position(), Axis::up));
    if (heading != Vec3(0.0f))
        bird.SetRotation(RotateTowards(bird.Rotation(), LookRotation(heading),
                                       rotationSpeed * radiansToDegrees * Time::Delta()));
}

void RegionBirdController::Describe(TypeBuilder<RegionBirdController>& type) {
    type.Base<GenericRegionTrigger>();
    type.Field("smoothTime", &RegionBirdController::smoothTime);
    type.Field("maxSpeed", &RegionBirdController::maxSpeed);
    type.Field("rotationSpeed", &RegionBirdController::rotationSpeed);
    type.Field("offsetX", &RegionBirdController::offsetX);
    type.Field("offsetZ", &RegionBirdController::offsetZ);
    type.Field("curveStrength", &RegionBirdController::curveStrength);
    type.Field("birdAnim", &RegionBirdController::birdAnim);
    type.Field("birbAudio", &RegionBirdController::birbAudio);
}

} // namespace Marovane::World
