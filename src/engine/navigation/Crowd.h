#pragma once

#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Engine {

enum class AvoidanceQuality { None, Low, Medium, Good, High };

/// How an agent walks. Changes count from the next frame.
struct NavAgentSettings {
    float speed = 3.5f;
    float angularSpeed = 120.0f; ///< Degrees a second, when the agent turns its object.
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f; ///< Kept from other agents. The mesh itself keeps it from walls.
    float height = 2.0f;
    AvoidanceQuality avoidanceQuality = AvoidanceQuality::High;
    int avoidancePriority = 50; ///< An agent does not step aside for those with higher numbers.
    bool autoRepath = true;     ///< Plans anew when an obstacle comes or goes.
    std::uint32_t areaMask = allNavAreas;
};

/// Walkers on one mesh, steering round each other. It adds to DetourCrowd paths that are planned at
/// once, braking, arriving, and priorities.
class Crowd {
public:
    static constexpr int capacity = 256;

    /// One member. It lives as long as the crowd, and is good from Join until Leave.
    class Walker {
    public:
        Vec3 Position() const;
        Vec3 Velocity() const;
        Vec3 DesiredVelocity() const;
        bool HasPath() const { return hasPath; }
        NavPathStatus PathStatus() const { return pathStatus; }
        float RemainingDistance() const;

        /// Answers the nearest point of the mesh. With none near, it is left without a path.
        std::optional<Vec3> WalkTo(const Vec3& destination);
        void DropPath();

        /// Without a path, it keeps this velocity for one update and then brakes.
        void SetVelocity(const Vec3& velocity);

        /// At rest and without a path.
        void PlaceAt(const NavPoint& point);

        bool isStopped = false; ///< Brakes, but keeps its path.

    private:
        friend class Crowd;

        void Plan(const NavPoint& target);
        void StandOn(const NavPoint& point);
        void Recover();
        void Steer(float deltaTime);
        void FollowPath(float deltaTime);
        void NoticeBlocking(float deltaTime);
        void NoticeArrival(float deltaTime);
        bool IsEndTaken(float distanceLeft) const;
        bool GivesWayToAnyone() const;

        /// Along the next few corners; infinite when the end is not among them.
        float DistanceToVisibleEnd() const;

        Crowd* crowd = nullptr;
        dtCrowdAgent* agent = nullptr;
        const NavAgentSettings* settings = nullptr;
        int index = 0;

        Vec3 destination{0.0f};
        bool hasPath = false;
        NavPathStatus pathStatus = NavPathStatus::Invalid;
        std::optional<Vec3> steeredVelocity;
        float leastDistanceLeft = infinity;
        float stalledSeconds = 0.0f;
        float blockedSeconds = 0.0f;
        float pushSecondsLeft = 0.0f;
    };

    explicit Crowd(const NavMesh& mesh);
    ~Crowd();

    /// The settings must outlive the stay. Null when the crowd is full.
    Walker* Join(const NavPoint& point, const NavAgentSettings& settings);
    void Leave(Walker& walker);

    /// To be called after the mesh is reshaped: moves walkers out of obstacles and plans their paths anew.
    void Recover();

    void Update(float deltaTime);

    /// For measuring against.
    dtCrowd& Steering() { return *steering; }

private:
    const NavMesh& mesh;
    std::unique_ptr<dtCrowd> steering;
    std::array<Walker, capacity> walkers;
    std::vector<Walker*> members;
    NavPath scratchPath;
};

} // namespace Engine
