/*
 * Keeps two gadgets in step with their switches. Each update first aims the camera at the gadgets
 * that are placed, then compares each switch with isPlaced and starts SetDown or Recall when they
 * differ. isPlaced changes at once while the routines take time, so both routines read it again at
 * their end to decide whether the model shows. Distance from the painter can also trigger a
 * Recall, which turns the switch off.
 */
#include "game/easel/popup/PaintingGadetPlacement.h"

#include "engine/base/Time.h"

namespace Marovane::Easel {

namespace {

/// The share of the greatest distance at which a gadget begins to shake.
constexpr float WarningShare = 0.8f;

} // namespace

void PaintingGadetPlacement::Gadget::Describe(TypeBuilder<Gadget>& type) {
    type.Field("model", &Gadget::model).Required();
    type.Field("centerPivot", &Gadget::centerPivot).Required();
    type.Field("delay", &Gadget::delay);
    type.Field("turnsWithPainter", &Gadget::turnsWithPainter);
}

void PaintingGadetPlacement::Describe(TypeBuilder<PaintingGadetPlacement>& type) {
    using Self = PaintingGadetPlacement;
    type.Field("easel", &Self::easel).Required();
    type.Field("gallery", &Self::gallery).Required();
    type.Field("painter", &Self::painter).Required();
    type.Field("flight", &Self::flight);
    type.Field("maxDistance", &Self::maxDistance);
    type.Field("vcam", &Self::vcam).Required();
    type.Field("smoothTime", &Self::smoothTime);
    type.Field("maxSpeed", &Self::maxSpeed);
}

void PaintingGadetPlacement::OnStart() {
    // Read once here, because during SetDown the painter's speed is zero and could not serve as
    // the value to restore.
    startSpeed = painter->speed;
    switches = painter->Owner().GetComponentInChildren<PaintingGadgetAnimationController>();
    if (!switches)
        Log::Error("{} finds no PaintingGadgetAnimationController on the painter '{}'", Owner().Name(),
                   painter->Owner().Name());
    for (const Gadget* gadget : {&easel, &gallery})
        gadget->model->Owner().SetActive(false);
}

void PaintingGadetPlacement::OnUpdate() {
    FrameGadgets();
    if (!switches)
        return;

    // The switches themselves, rather than the controller's copies, which may be a frame behind this update.
    FollowSwitch(easel, *switches->easelButton);
    FollowSwitch(gallery, *switches->galleryButton);
}

void PaintingGadetPlacement::FrameGadgets() {
    Vec3 sum(0.0f);
    float count = 0.0f;
    for (const Gadget* gadget : {&easel, &gallery}) {
        if (gadget->isPlaced) {
            sum += gadget->model->GetTransform().Position();
            ++count;
        }
    }

    // The goal is the mean of the placed gadgets: at x 2 and x 6 it is 4. With none down the
    // inactive camera keeps drifting to the painter, so the next shot begins near them.
    const Vec3 goal = count > 0.0f ? sum / count : painter->GetTransform().Position();
    vcam->Owner().SetActive(count > 0.0f);
    vcam->SetPosition(SmoothDamp(vcam->Position(), goal, vcamVelocity, smoothTime, Time::Delta(), maxSpeed));
}

void PaintingGadetPlacement::FollowSwitch(Gadget& gadget, Toggle& button) {
    if (gadget.isPlaced != button.IsOn()) {
        gadget.isPlaced = button.IsOn();
        StartCoroutine(gadget.isPlaced ? SetDown(&gadget) : Recall(&gadget));
    }

    const float distance =
        glm::distance(gadget.model->GetTransform().Position(), painter->GetTransform().Position());
    // With a maxDistance of 8 the shaking starts beyond 6.4 and the recall beyond 8. Clearing
    // isPlaced stops the shaking.
    gadget.model->SetBool("shake", gadget.isPlaced && distance > WarningShare * maxDistance);
    if (gadget.isPlaced && distance > maxDistance) {
        // Cleared together with the switch, so that the next update sees no difference and does
        // not start a second Recall.
        gadget.isPlaced = false;
        StartCoroutine(Recall(&gadget));
        button.SetIsOn(false);
    }
}

Routine PaintingGadetPlacement::SetDown(Gadget* gadget) {
    const Transform& feet = painter->GetTransform();
    gadget->model->GetTransform().SetPositionAndRotation(
        feet.Position(), gadget->turnsWithPainter ? feet.Rotation() : noRotation);

    painter->speed = 0.0f;
    co_await WaitSeconds{gadget->delay};

    painter->speed = startSpeed;
    // The switch may have been turned off during the wait, and then the model stays hidden.
    gadget->model->Owner().SetActive(gadget->isPlaced);
}

Routine PaintingGadetPlacement::Recall(Gadget* gadget) {
    // Fly leaves the pivot at the backpack, so its place under the model is saved here and put
    // back afterwards.
    const Vec3 restPosition = gadget->centerPivot->LocalPosition();
    co_await flight.Fly(gadget->centerPivot, gadget->centerPivot, switches->backpackTransform);

    gadget->centerPivot->SetLocalPosition(restPosition);
    gadget->model->Owner().SetActive(gadget->isPlaced);
}

} // namespace Marovane::Easel
