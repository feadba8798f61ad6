#include "game/presentation/talk/StepAsideAfterTalk.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/conversation/commands/MotorCommandments.h"

namespace Marovane::Presentation {
namespace {

/// How far from the spot worked out the walkable ground may be.
constexpr float groundSearch = 0.3f;

/// A spot on the ground may fall a little short of the clearance and still do.
constexpr float enoughOfTheClearance = 0.8f;

constexpr float beatSeconds = 0.3f;
constexpr float stepSeconds = 2.0f;
constexpr float arrivedWithin = 0.1f;
constexpr float turnSeconds = 1.0f;

/// The level line from the camera to the one talked with.
struct SightLine {
    Vec3 eye;
    Vec3 along;  ///< Level, of unit length; zero when the two are one above the other.
    Vec3 across; ///< Level, to the right of `along`.
    float length;

    SightLine(Vec3 eye, Vec3 other)
        : eye(eye),
          along(Normalized(ProjectOnPlane(other - eye, Axis::up))),
          across(glm::cross(Axis::up, along)),
          length(glm::length(ProjectOnPlane(other - eye, Axis::up))) {}

    float Aside(Vec3 point) const { return glm::dot(point - eye, across); }
    float Ahead(Vec3 point) const { return glm::dot(point - eye, along); }
};

} // namespace

std::vector<Vec3> PlacesOutOfTheWay(Vec3 eye, Vec3 self, Vec3 other, float clearance) {
    const SightLine sight(eye, other);
    const float aside = sight.Aside(self);
    const float ahead = sight.Ahead(self);
    if (sight.along == Vec3(0.0f) || std::abs(aside) >= clearance || ahead <= 0.0f || ahead >= sight.length)
        return {};

    const Vec3 onTheLine = self - sight.across * aside;
    const Vec3 step = sight.across * (aside < 0.0f ? -clearance : clearance);
    return {onTheLine + step, onTheLine - step};
}

void StepAsideAfterTalk::Describe(TypeBuilder<StepAsideAfterTalk>& type) {
    type.Base<Conversations::ActorConversationListener>();
    type.Field("clearance", &StepAsideAfterTalk::clearance).Range(0.1f, 3.0f);
}

void StepAsideAfterTalk::OnCreate() {
    ActorConversationListener::OnCreate();
    actor = Owner().GetComponentInParent<IActor>(Inactive::Include);
}

void StepAsideAfterTalk::OnConversationBegin(IActor*) {
    const Camera* camera = Camera::Main();
    eyeOffset.reset();
    if (actor && camera)
        eyeOffset = camera->GetTransform().Position() - actor->Position();
}

void StepAsideAfterTalk::OnConversationEnd(IActor* other) {
    if (actor && other && eyeOffset)
        StartCoroutine(StepAside(other->Position()));
}

Routine StepAsideAfterTalk::StepAside(Vec3 otherPosition) {
    // A beat after the last line, once the conversation and the actor's brain have let go of its motor.
    co_await WaitSeconds{beatSeconds};
    const IActorMotor* motor = actor ? actor->GetModules().motor.get() : nullptr;
    if (!motor || motor->TryGetTarget())
        co_return;

    const Vec3 eye = actor->Position() + *eyeOffset;
    const SightLine sight(eye, otherPosition);
    for (const Vec3& place : PlacesOutOfTheWay(eye, actor->Position(), otherPosition, clearance)) {
        const std::optional<Vec3> ground = Navigation::SamplePosition(place, groundSearch);
        if (!ground || std::abs(sight.Aside(*ground)) < clearance * enoughOfTheClearance)
            continue;

        actor->IssueCommand(
            std::make_shared<Conversations::MoveCommandment>(*actor, *ground, stepSeconds, arrivedWithin));
        co_await StartCoroutine(TurnBackOnArrival(*ground, otherPosition));
        co_return;
    }
}

Routine StepAsideAfterTalk::TurnBackOnArrival(Vec3 place, Vec3 otherPosition) {
    for (float waited = 0.0f; waited < stepSeconds; waited += Time::Delta()) {
        co_await NextFrame{};
        const IActorMotor* motor = actor ? actor->GetModules().motor.get() : nullptr;
        if (!motor)
            co_return;

        // The player has sent the actor somewhere else.
        const std::optional<Vec3> target = motor->TryGetTarget();
        if (target && glm::distance(*target, place) > arrivedWithin)
            co_return;

        if (glm::distance(motor->Position(), place) <= arrivedWithin * 2.0f) {
            Conversations::LookAtCommandment::Issue(*actor, otherPosition, turnSeconds);
            co_return;
        }
    }
}

} // namespace Marovane::Presentation
