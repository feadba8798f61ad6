/*
 * Moves a curtain up or down as the player enters or leaves a trigger, which finds the curtain
 * through a global handle and restarts its clock; each frame then turns that clock into a height.
 */
#include "game/world/props/CollectiveCurtain.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"

namespace Marovane::World {
namespace {

bool IsPlayer(const Collider& collider) {
    return collider.Owner().Tag() == "Player";
}

void MoveCurtain(bool isPlayerInside) {
    if (CollectiveCurtain* curtain = CollectiveCurtain::Latest())
        curtain->SetPlayerInside(isPlayerInside);
}

} // namespace

void CollectiveCurtain::Describe(TypeBuilder<CollectiveCurtain>& type) {
    // Must stay above 0, because OnUpdate divides by it.
    type.Field("timeToMove", &CollectiveCurtain::timeToMove).Range(0.01f, 60.0f);
    type.Field("raisedHeight", &CollectiveCurtain::raisedHeight).Range(0.0f, 100.0f);
}

CollectiveCurtain* CollectiveCurtain::Latest() {
    return Global<Handle<CollectiveCurtain>>().Get();
}

void CollectiveCurtain::SetPlayerInside(bool value) {
    playerInside = value;
    currentTime = 0.0f;
}

void CollectiveCurtain::OnCreate() {
    Global<Handle<CollectiveCurtain>>() = this;
}

void CollectiveCurtain::OnUpdate() {
    currentTime = std::min(currentTime + Time::Delta(), timeToMove);
    const float share = currentTime / timeToMove;
    // With 3 seconds and a height of 8, 0.75 seconds make a share of 0.25: 2 up when inside, 6
    // when outside. The whole local position is overwritten, so an offset has to come from a
    // parent.
    GetTransform().SetLocalPosition(Axis::up * raisedHeight * (playerInside ? share : 1.0f - share));
}

void VirtualCameraLocationModifier::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other))
        MoveCurtain(true);
}

void VirtualCameraLocationModifier::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;

    Log::Info("han gick ut");
    MoveCurtain(false);
}

} // namespace Marovane::World
