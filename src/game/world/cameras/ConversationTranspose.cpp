/*
 * Places a camera for a conversation in a chain of steps. The broadcaster's start event stores the
 * partner and the line between the speakers, and its stop event clears the partner, which makes
 * IsValid false. While both are there, each call takes the incoming camera position, reduces it to
 * a level bearing about the focus, turns that off the speakers' line, then past obstacles, and
 * writes back the position it stands for.
 */
#include "game/world/cameras/ConversationTranspose.h"

#include "game/contracts/conversation/IEntityConversationBroadcaster.h"

namespace Marovane::World {
namespace {

// Drops the height, so that angles are compared round the vertical only. A direction with no level
// part has no bearing, hence the tests against zero in the callers.
Vec3 Level(Vec3 direction) {
    return Normalized(ProjectOnPlane(direction, Axis::up));
}

/// How far round the circle each bearing tried after a hidden one lies from the last.
constexpr float bearingStep = 5.0f;

} // namespace

void ConversationTranspose::Describe(TypeBuilder<ConversationTranspose>& type) {
    type.Field("lookBetween", &ConversationTranspose::lookBetween);
    type.Field("viewDistance", &ConversationTranspose::viewDistance);
    type.Field("pitch", &ConversationTranspose::pitch);
    type.Field("minAngle", &ConversationTranspose::minAngle);
    type.Field("lookHeight", &ConversationTranspose::lookHeight);
    type.Field("obstacles", &ConversationTranspose::obstacles);
    type.Field("sightHeight", &ConversationTranspose::sightHeight);
    type.Field("clearance", &ConversationTranspose::clearance).Range(0.0f, 2.0f);
}

void ConversationTranspose::OnCreate() {
    // Both lookups may find nothing. Without a broadcaster no partner is ever set, so IsValid
    // stays false.
    me = Owner().GetComponentInParent<IActor>();
    if (auto* broadcaster = Owner().GetComponentInParent<IEntityConversationBroadcaster>()) {
        broadcaster->onConversationStart.Add(this, &ConversationTranspose::OnConversationStart);
        broadcaster->onConversationStop.Add(this, &ConversationTranspose::OnConversationStop);
    }
}

void ConversationTranspose::OnConversationStart(IActor* partner) {
    other = partner;
    // Taken once, at the start: the line keeps this direction even if the speakers move later,
    // while the focus follows their current positions. It points from the partner to this actor.
    if (IsValid())
        sourceDir = me->Position() - other->Position();
}

void ConversationTranspose::MutateCameraState(CameraState& state, float deltaTime) {
    // Both speakers are used unchecked below, so IsValid must hold before this is called. With no
    // time passed, the incoming state is left as it is.
    if (deltaTime == 0.0f)
        return;

    const Vec3 focus = Lerp(me->Position(), other->Position(), lookBetween);
    state.rawPosition = PlaceOn(SeenBearing(Bearing(state.rawPosition, focus), focus), focus);

    const Vec3 sight = Normalized(focus + Axis::up * lookHeight - state.rawPosition);
    // A camera exactly at the point it should look at has no direction to turn to, and keeps its
    // orientation.
    if (sight != Vec3(0.0f))
        state.rawOrientation = LookRotation(sight);
}

Vec3 ConversationTranspose::Bearing(Vec3 camera, Vec3 focus) const {
    const bool isOtherNearer =
        glm::distance(camera, me->Position()) > glm::distance(camera, other->Position());
    // The line is made to point to whichever speaker is nearer the camera, so the angle is
    // measured from that end.
    const Vec3 line = Level(isOtherNearer ? -sourceDir : sourceDir);
    const Vec3 bearing = Level(camera - focus);
    if (line == Vec3(0.0f))
        return bearing;

    const float angle = SignedAngle(line, bearing, Axis::up);
    // With minAngle at 30, a bearing 10 degrees off the line is pushed out to 30 on the same side,
    // and one 50 degrees off is kept.
    return std::abs(angle) < minAngle ? AngleAxis(Sign(angle) * minAngle, Axis::up) * line : bearing;
}

Vec3 ConversationTranspose::SeenBearing(Vec3 kept, Vec3 focus) const {
    if (obstacles == LayerMask{} || kept == Vec3(0.0f))
        return kept;

    // Either end of the line is as bad: from there the nearer speaker hides the other.
    const Vec3 line = Level(sourceDir);
    // With minAngle at 30, this rules out bearings within 30 degrees of either end. The small
    // slack lets through those that land on the limit but for rounding, such as one at 30 turned
    // by 60 to -30. Without a line, nothing is ruled out.
    const auto isOffTheLine = [&](Vec3 bearing) {
        const float fromLine = AngleBetween(line, bearing);
        return line == Vec3(0.0f) || std::min(fromLine, 180.0f - fromLine) >= minAngle - 0.01f;
    };

    Vec3 best = kept;
    // Below any real share, so that even a wholly hidden first bearing counts as the best so far.
    float bestShare = -1.0f;
    // Tries 0, then 5 and -5, then 10 and -10 degrees, up to 180. Going outwards makes the first
    // clear bearing the nearest one, to within a step. The kept bearing itself is tried without
    // the line test.
    for (float turn = 0.0f; turn <= 180.0f; turn += bearingStep) {
        for (const float way : {1.0f, -1.0f}) {
            const Vec3 bearing = AngleAxis(way * turn, Axis::up) * kept;
            if (turn > 0.0f && !isOffTheLine(bearing))
                continue;

            const float share = ClearShare(PlaceOn(bearing, focus));
            if (share >= 1.0f)
                return bearing;
            // Strictly greater, so that of two equal shares the one nearer the kept bearing stays.
            if (share > bestShare) {
                best = bearing;
                bestShare = share;
            }
        }
    }
    return best;
}

float ConversationTranspose::ClearShare(Vec3 camera) const {
    float share = 1.0f;
    for (const IActor* speaker : {me.Get(), other.Get()}) {
        const Vec3 face = speaker->Position() + Axis::up * sightHeight;
        const float distance = glm::distance(face, camera);
        // Guards the division below against a zero distance, and counts a camera this close to a
        // face as wholly hidden.
        if (distance <= clearance)
            return 0.0f;

        const Ray sight{face, (camera - face) / distance};
        // A hit 6 along a way of 8 gives 0.75; if the other speaker is in full view, the result is
        // still 0.75. Only a camera with no hit on either way reaches 1.
        if (const auto hit =
                Physics::SphereCast(sight, clearance, distance, obstacles, Physics::Triggers::Ignore))
            share = std::min(share, hit->distance / distance);
    }
    return share;
}

Vec3 ConversationTranspose::PlaceOn(Vec3 bearing, Vec3 focus) const {
    // The negative pitch tilts the bearing upwards: at the defaults of 10 and 20 degrees, the
    // camera stands about 9.4 out and 3.4 up from the focus.
    const Quat raised = LookRotation(bearing) * AngleAxis(-pitch, Axis::right);
    return focus + raised * Axis::forward * viewDistance;
}

} // namespace Marovane::World
