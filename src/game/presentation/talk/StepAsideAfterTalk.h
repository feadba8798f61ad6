#pragma once

#include "engine/base/Routine.h"
#include "game/conversation/triggers/ConversationListeners.h"

#include <optional>
#include <vector>

namespace Marovane::Presentation {

/// Where one who stands at `self`, between `eye` and `other`, may step to be out of the line of sight: on the
/// level, `clearance` to either side of it, the side it already leans to first. Empty when it is not in the way,
/// that is nearer to the line than `clearance` and between the two.
std::vector<Vec3> PlacesOutOfTheWay(Vec3 eye, Vec3 self, Vec3 other, float clearance);

/// After a talk, takes the actor above it a short step to the side when it stands between the camera and the one
/// it talked with, and turns it to them again: so that they are seen, and a second tap finds them, once the talk
/// camera has handed back. The camera is the one that showed the start of the talk, which keeps its distance from
/// the actor and so comes back to the same place. A walk that the player asks for meanwhile wins.
class StepAsideAfterTalk final : public Conversations::ActorConversationListener {
public:
    float clearance = 1.1f; ///< In metres, from the line of sight to the other's feet.

    static void Describe(TypeBuilder<StepAsideAfterTalk>& type);

private:
    void OnCreate() override;
    void OnConversationBegin(IActor* other) override;
    void OnConversationEnd(IActor* other) override;

    Routine StepAside(Vec3 otherPosition);
    Routine TurnBackOnArrival(Vec3 place, Vec3 otherPosition);

    Handle<IActor> actor;
    std::optional<Vec3> eyeOffset; ///< Of the camera from the actor, as the talk began.
};

} // namespace Marovane::Presentation
