#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// Keeps its object at the weighted centre of its members, so that a camera can follow or look at them all.
/// With no members it stays where it is.
class TargetGroup : public Component {
public:
    struct Member {
        Handle<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;

        static void Describe(TypeBuilder<Member>& type);
    };

    static void Describe(TypeBuilder<TargetGroup>& type);

    void AddMember(Transform& target, float weight = 1.0f, float radius = 0.0f);
    void RemoveMember(const Transform& target);

    /// Members that are destroyed or weigh nothing do not count.
    bool IsEmpty() const;

    /// Calls `each(transform)` for every member that counts.
    template<class Each>
    void ForEachMember(Each each) const {
        for (const Member& member : members) {
            if (member.target && member.weight > 0.0f)
                each(*member.target);
        }
    }

    /// Of the sphere about this object that holds every member.
    float Radius() const { return radius; }

    /// After whatever moves the members.
    int Order() const override { return ExecutionOrder::standard + 1000; }

private:
    void OnLateUpdate() override;

    std::vector<Member> members;
    float radius = 0.0f;
};

} // namespace Engine
