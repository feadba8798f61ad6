#include "game/world/cameras/ConversationTranspose.h"

#include "game/contracts/conversation/IEntityConversationBroadcaster.h"

namespace Marovane::World {
namespace {

Vec3 Level(Vec3 direction) {
    return Normalized(ProjectOnPlane(direction, Axis::up));
}

} // namespace

void ConversationTranspose::Describe(TypeBuilder<ConversationTranspose>& type) {
    type.Field("lookBetween", &ConversationTranspose::lookBetween);
    type.Field("viewDistance", &ConversationTranspose::viewDistance);
    type.Field("pitch", &ConversationTranspose::pitch);
    type.Field("minAngle", &ConversationTranspose::minAngle);
    type.Field("lookHeight", &ConversationTranspose::lookHeight);
}

void ConversationTranspose::OnCreate() {
    me = Owner().GetComponentInParent<IActor>();
    if (auto* broadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>()) {
        broadcaster->onConversationStart.Add(this, &ConversationTranspose::OnConversationStart);
        broadcaster->onConversationStop.Add(this, &ConversationTranspose::OnConversationStop);
    }
}

void ConversationTranspose::OnConversationStart(IActor* partner) {
    other = partner;
    if (IsValid())
        sourceDir = me->Position() - other->Position();
}

void ConversationTranspose::MutateCameraState(CameraState& state, float deltaTime) {
    if (deltaTime == 0.0f)
        return;

    const Vec3 focus = Lerp(me->Position(), other->Position(), lookBetween);
    const Quat raised = LookRotation(Bearing(state.rawPosition, focus)) * AngleAxis(-pitch, Axis::right);
    state.rawPosition = focus + raised * Axis::forward * viewDistance;

    const Vec3 sight = Normalized(focus + Axis::up * lookHeight - state.rawPosition);
    if (sight != Vec3(0.0f))
        state.rawOrientation = LookRotation(sight);
}

Vec3 ConversationTranspose::Bearing(Vec3 camera, Vec3 focus) const {
    const bool isOtherNearer =
        glm::distance(camera, me->Position()) > glm::distance(camera, other->Position());
    const Vec3 line = Level(isOtherNearer ? -sourceDir : sourceDir);
    const Vec3 bearing = Level(camera - focus);
    if (line == Vec3(0.0f))
        return bearing;

    const float angle = SignedAngle(line, bearing, Axis::up);
    return std::abs(angle) < minAngle ? AngleAxis(Sign(angle) * minAngle, Axis::up) * line : bearing;
}

} // namespace Marovane::World
