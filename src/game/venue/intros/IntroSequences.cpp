/*
 * Plays the camera moves at the start and end of a scene as coroutines. FindCamera supplies the
 * controller and MoveCamera places it for each frame, reporting which side of the curtains it is
 * on; the sequences use that answer to hide or close the cloth. The saved-game move also calls
 * OnProgress in each frame, through which the first intro fires its event and sets quest states.
 * The intro leaves opening the curtains to its caller, while the outro opens and closes them
 * itself.
 */
#include "game/venue/intros/IntroSequences.h"

#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::VenueFlow {

namespace {

Placement PoseOf(const Transform& point) {
    return {.position = point.Position(), .rotation = point.Rotation()};
}

} // namespace

void IntroSequence::Describe(TypeBuilder<IntroSequence>& type) {
    type.Field("cameraStartPoint", &IntroSequence::cameraStartPoint).Required();
    type.Field("cameraEndPoint", &IntroSequence::cameraEndPoint).Required();
    type.Field("introCamera", &IntroSequence::introCamera);
    type.Field("interpTime", &IntroSequence::interpTime);
    type.Field("blend", &IntroSequence::blend);
    type.Field("yOffset", &IntroSequence::yOffset);
    type.Field("yRotOffset", &IntroSequence::yRotOffset);
    type.Field("xRotOffset", &IntroSequence::xRotOffset);
}

ICameraController* IntroSequence::FindCamera() const {
    auto* camera = introCamera ? introCamera->Owner().GetComponent<ICameraController>() : nullptr;
    if (!camera)
        Log::Error("No intro cam");
    return camera;
}

bool IntroSequence::MoveCamera(ICameraController& camera, const Placement& from, const Transform& target,
                               float share) const {
    constexpr float curtainPlane = -4.0f;

    const float eased = blend.Evaluate(share);
    // Only the blend between the two points is clamped. The offset curves and the rotation receive
    // the eased value as it is, so a blend curve that overshoots 1 still affects those.
    const Vec3 position =
        glm::mix(from.position, target.Position(), Clamp01(eased)) + Axis::up * yOffset.Evaluate(eased);
    const Quat sway =
        FromEuler(Vec3(xRotOffset.Evaluate(eased))) * FromEuler(Vec3(yRotOffset.Evaluate(eased)));
    // The sway multiplies from the left, so it turns the view about the world's axes and not the
    // camera's own.
    camera.Warp(position, sway * Slerp(from.rotation, target.Rotation(), eased));

    // Measures the distance along this object's forward axis: a camera 3 units behind gives -3 and
    // counts as inside, one 5 units behind gives -5 and does not.
    return glm::dot(position - GetTransform().Position(), GetTransform().Forward()) > curtainPlane;
}

Routine SaveGameIntroSequence::Play(Handle<IVenueCurtains> curtains) {
    constexpr float timeToPart = 1.0f;

    if (const Handle<ICameraController> camera = FindCamera()) {
        const Placement start = PoseOf(*cameraStartPoint);
        camera->Warp(start.position, start.rotation);
        camera->SetActive(true);
        // The camera holds the start pose for this second, which is not part of interpTime because
        // the timer starts afterwards.
        co_await WaitSeconds{timeToPart};

        for (const Stopwatch timer = Stopwatch::Create(); timer.Elapsed() < interpTime;) {
            const float remaining = interpTime - timer.Elapsed();
            // With interpTime at 4, the controller is switched off once more than 2 seconds have
            // passed, yet it is still moved until the end.
            if (remaining < HandOverTime)
                camera->SetActive(false);

            if (MoveCamera(*camera, start, *cameraEndPoint, timer.Elapsed() / interpTime))
                curtains->SetShowing(false);

            OnProgress(remaining);
            co_await NextFrame{};
        }
        // Covers a move that ends without a frame inside the hand-over window, such as one with an
        // interpTime of zero.
        camera->SetActive(false);
    }
    // Hides the cloth even when no camera was found or the move never crossed the curtain plane.
    curtains->SetShowing(false);
}

void FirstIntroSequence::Describe(TypeBuilder<FirstIntroSequence>& type) {
    type.Base<IntroSequence>();
    type.Field("questStateToTrigger", &FirstIntroSequence::questStateToTrigger);
    type.Field("liftHouseEvent", &FirstIntroSequence::liftHouseEvent);
    type.Field("questEntryToLiftHouse", &FirstIntroSequence::questEntryToLiftHouse);
    type.Field("questStateToTeleportActor", &FirstIntroSequence::questStateToTeleportActor);
}

void FirstIntroSequence::CountHutAsLifted() const {
    if (!questStateToTrigger || !questEntryToLiftHouse)
        return;

    const auto quests = Inject::Get<IQuestTracker>();
    // Sets the quest state alone, without the cinematic event, and leaves a career that has
    // already achieved it untouched.
    if (!quests->HasQuestStateBeenAchieved(questEntryToLiftHouse->Id(), questStateToTrigger->State()))
        quests->SetQuestState(questEntryToLiftHouse->Id(), questStateToTrigger->State());
}

void FirstIntroSequence::OnProgress(float remainingSeconds) {
    if (!questStateToTrigger)
        return;

    const auto quests = Inject::Get<IQuestTracker>();
    const QuestState state = questStateToTrigger->State();

    // The exchange stands last, so the flag flips only once the time condition holds. With
    // interpTime at 4 the event starts when under 2 seconds remain, and only once for this object.
    if (liftHouseEvent && remainingSeconds < interpTime * 0.5f && !std::exchange(isHouseLifted, true)) {
        Inject::Get<ICinematicEventBroadcaster>()->StartEvent(liftHouseEvent->Id());
        if (questEntryToLiftHouse)
            quests->SetQuestState(questEntryToLiftHouse->Id(), state);
    }

    // This is reached in every frame of the hand-over, so the tracker's own record serves as the
    // guard against setting the state again.
    if (questStateToTeleportActor && remainingSeconds < HandOverTime &&
        !quests->HasQuestStateBeenAchieved(questStateToTeleportActor->Id(), state))
        quests->SetQuestState(questStateToTeleportActor->Id(), state);
}

Routine OutroSequence::Play(Handle<IVenueCurtains> curtains) {
    constexpr float moveTime = 4.0f;
    constexpr float sequenceTime = 6.0f;

    curtains->Open(true);
    const Handle<ICameraController> camera = FindCamera();
    if (!camera)
        co_return;

    const Placement start = PoseOf(*cameraEndPoint);
    // The camera starts on the scene's side, so the cloth stays hidden until the camera has backed
    // past its plane.
    curtains->SetShowing(false);
    camera->SetActive(true);
    camera->Warp(start.position, start.rotation);

    bool isClosed = false;
    const Stopwatch timer = Stopwatch::Create();
    while (timer.Elapsed() < moveTime) {
        const bool isInside = MoveCamera(*camera, start, *cameraStartPoint, timer.Elapsed() / moveTime);
        // Closes on the first frame outside and not again, since each Close would restart the
        // volume fade.
        if (!isInside && !std::exchange(isClosed, true)) {
            curtains->SetShowing(true);
            curtains->Close();
        }
        co_await NextFrame{};
    }

    // The wait fills the sequence up to 6 seconds in all: a move that ended at 4.02 leaves 1.98
    // before the camera is switched off.
    co_await WaitSeconds{sequenceTime - timer.Elapsed()};
    camera->SetActive(false);
}

} // namespace Marovane::VenueFlow
