/*
 * Once a frame, moves its object to the weighted mean of its members' positions, then sizes a
 * sphere about that point to reach round them. Counts decides who takes part in the emptiness test
 * and in both passes, so the total weight is above zero whenever the division is reached.
 */
#include "engine/camera/TargetGroup.h"

namespace Engine {
namespace {

bool Counts(const TargetGroup::Member& member) {
    return member.target && member.weight > 0.0f;
}

} // namespace

void TargetGroup::Member::Describe(TypeBuilder<Member>& type) {
    type.Field("target", &Member::target).Shorthand();
    type.Field("weight", &Member::weight);
    type.Field("radius", &Member::radius);
}

void TargetGroup::Describe(TypeBuilder<TargetGroup>& type) {
    type.Field("members", &TargetGroup::members).Shorthand();
}

void TargetGroup::AddMember(Transform& target, float weight, float memberRadius) {
    members.push_back({&target, weight, memberRadius});
}

void TargetGroup::RemoveMember(const Transform& target) {
    // Also drops entries whose target is gone, and every entry of a target that was added twice.
    std::erase_if(members, [&](const Member& member) { return !member.target || member.target == &target; });
}

bool TargetGroup::IsEmpty() const {
    return std::ranges::none_of(members, Counts);
}

void TargetGroup::OnLateUpdate() {
    radius = 0.0f;
    if (IsEmpty())
        return;

    Vec3 sum{0.0f};
    float totalWeight = 0.0f;
    for (const Member& member : members) {
        if (Counts(member)) {
            sum += member.target->Position() * member.weight;
            totalWeight += member.weight;
        }
    }

    const Vec3 centre = sum / totalWeight;
    // A second pass, since distances need the finished centre: weights 1 and 3 at x = 0 and 4 put
    // it at 3.
    for (const Member& member : members) {
        if (Counts(member))
            radius = std::max(radius, glm::distance(centre, member.target->Position()) + member.radius);
    }
    GetTransform().SetPosition(centre);
}

} // namespace Engine
