/*
 * Moves walkers over a NavMesh with DetourCrowd, but plans their paths and judges their arrival
 * itself. WalkTo finds a corridor and hands it to the agent; Update then has each walker set its
 * speed and flags, lets DetourCrowd move everybody in one step, and checks the new positions for
 * arrival. A walker and its Detour agent share one index, by which neighbours are looked up as
 * well. Recover mends walkers whose polygons have gone from the mesh.
 */
#include "engine/navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr unsigned short filterCount = 8;
constexpr float largestRadius = 1.0f;
constexpr float destinationReach = 5.0f;
constexpr float recoveryReach = 5.0f;

constexpr float arrivalTolerance = 0.02f;
constexpr float plannedBraking = 0.75f; ///< A share of the acceleration; the rest is kept for steering.

/// A walker that has come no nearer for this long, this near to the end, is held up by others who got there
/// first.
constexpr float patienceSeconds = 1.0f;
constexpr float crowdedRadii = 6.0f;

/// Avoidance alone would wait for ever behind somebody who stands in a doorway.
constexpr float blockedSecondsBeforePushing = 0.5f;
constexpr float pushSeconds = 0.6f;

float FlatDistance(const Vec3& from, const Vec3& to) {
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

/// Detour has room for a filter for every combination of the three areas.
unsigned char FilterFor(std::uint32_t areaMask) {
    // Keeps the low three bits, so 11 gives 3. A filter's number is also its include flags, as the
    // constructor of Crowd sets them up.
    return areaMask % filterCount;
}

void ConfigureAvoidance(dtCrowd& steering) {
    constexpr struct {
        AvoidanceQuality quality;
        unsigned char directions;
        unsigned char rings;
        unsigned char refinements;
    } levels[] = {
        {AvoidanceQuality::Low, 5, 2, 1},
        {AvoidanceQuality::Medium, 5, 2, 2},
        {AvoidanceQuality::Good, 7, 2, 3},
        {AvoidanceQuality::High, 7, 3, 3},
    };

    for (const auto& level : levels) {
        // Starts from the defaults that dtCrowd::init puts in slot 0, so init has to come first.
        // Directions, rings and refinements multiply into the cost: roughly 10 sampled velocities
        // for Low and 63 for High.
        dtObstacleAvoidanceParams parameters = *steering.getObstacleAvoidanceParams(0);
        parameters.velBias = 0.5f;
        parameters.horizTime = 1.5f;
        parameters.adaptiveDivs = level.directions;
        parameters.adaptiveRings = level.rings;
        parameters.adaptiveDepth = level.refinements;
        steering.setObstacleAvoidanceParams(static_cast<int>(level.quality), &parameters);
    }
}

} // namespace

Crowd::Crowd(const NavMesh& mesh) : mesh(mesh), steering(std::make_unique<dtCrowd>()) {
    steering->init(capacity, largestRadius, &mesh.Polygons());
    ConfigureAvoidance(*steering);
    for (unsigned short mask = 0; mask < filterCount; ++mask)
        steering->getEditableFilter(mask)->setIncludeFlags(mask);
}

Crowd::~Crowd() = default;

// Null when the crowd is full. The settings are kept by pointer and read again at every update, so
// they must outlive the membership.
Crowd::Walker* Crowd::Join(const NavPoint& point, const NavAgentSettings& settings) {
    dtCrowdAgentParams parameters{};
    parameters.queryFilterType = FilterFor(settings.areaMask);
    const int index = steering->addAgent(glm::value_ptr(point.position), &parameters);
    if (index < 0)
        return nullptr;

    Walker& walker = walkers[index] = Walker();
    walker.crowd = this;
    walker.agent = steering->getEditableAgent(index);
    walker.settings = &settings;
    walker.index = index;
    // addAgent searches for ground near the position; this puts the agent on exactly the polygon
    // that the caller chose.
    walker.PlaceAt(point);
    return members.emplace_back(&walker);
}

void Crowd::Leave(Walker& walker) {
    steering->removeAgent(walker.index);
    std::erase(members, &walker);
}

void Crowd::Recover() {
    for (Walker* walker : members)
        walker->Recover();
}

void Crowd::Update(float deltaTime) {
    if (deltaTime <= 0.0f || members.empty())
        return;

    for (Walker* walker : members)
        walker->Steer(deltaTime);
    steering->update(deltaTime, nullptr);

    for (Walker* walker : members) {
        // DetourCrowd goes on carrying an agent over a link after it has been put somewhere else.
        if (walker->agent->state == DT_CROWDAGENT_STATE_WALKING)
            dtVcopy(walker->agent->npos, walker->agent->corridor.getPos());
        // A walker that gives up its path here already counts as standing for those later in the
        // loop, so several can settle in one update.
        walker->NoticeArrival(deltaTime);
    }
}

Vec3 Crowd::Walker::Position() const {
    return glm::make_vec3(agent->npos);
}

Vec3 Crowd::Walker::Velocity() const {
    return glm::make_vec3(agent->vel);
}

Vec3 Crowd::Walker::DesiredVelocity() const {
    return hasPath ? glm::make_vec3(agent->dvel) : Vec3(0.0f);
}

float Crowd::Walker::RemainingDistance() const {
    if (!hasPath)
        return 0.0f;

    const std::span polygons(agent->corridor.getPath(), agent->corridor.getPathCount());
    // Measures along the whole corridor, where DistanceToVisibleEnd knows only the next corners.
    // The scratch path is shared by the crowd, and each call overwrites it.
    crowd->mesh.PullTaut(Position(), glm::make_vec3(agent->corridor.getTarget()), polygons,
                         crowd->scratchPath.corners);
    return crowd->scratchPath.Length();
}

// Returns the point on the mesh that `wanted` was snapped to. It is returned even if Plan then
// finds no corridor; pathStatus tells the difference.
std::optional<Vec3> Crowd::Walker::WalkTo(const Vec3& wanted) {
    const auto snapped = crowd->mesh.Nearest(wanted, destinationReach, settings->areaMask);
    if (!snapped) {
        DropPath();
        return std::nullopt;
    }

    // Whoever follows a still target asks every frame, and must run out of patience all the same.
    if (!hasPath || glm::distance(destination, snapped->position) > arrivalTolerance) {
        leastDistanceLeft = infinity;
        stalledSeconds = 0.0f;
    }

    destination = snapped->position;
    Plan(*snapped);
    return destination;
}

void Crowd::Walker::Plan(const NavPoint& target) {
    // On a link, its corridor already begins at the far end.
    const NavPoint start{glm::make_vec3(agent->corridor.getPos()), agent->corridor.getFirstPoly()};
    const NavCorridor corridor = crowd->mesh.FindCorridor(start, target, settings->areaMask);
    if (corridor.count == 0)
        return DropPath();

    hasPath = true;
    pathStatus = corridor.status;
    agent->corridor.setCorridor(glm::value_ptr(corridor.end), corridor.polygons.data(), corridor.count);
    // The old corners belong to the old path. Without them DistanceToVisibleEnd takes the straight
    // line until the next update finds new ones.
    agent->ncorners = 0;
}

void Crowd::Walker::DropPath() {
    hasPath = false;
    pathStatus = NavPathStatus::Invalid;
}

// Lasts for one update: it becomes the current velocity at once, and Steer asks DetourCrowd to
// hold it only if no path is being followed. The vertical part is dropped, and a velocity that is
// not finite is ignored.
void Crowd::Walker::SetVelocity(const Vec3& velocity) {
    if (!std::isfinite(glm::length(velocity)))
        return;

    steeredVelocity = Vec3(velocity.x, 0.0f, velocity.z);
    dtVcopy(agent->vel, glm::value_ptr(*steeredVelocity));
}

void Crowd::Walker::PlaceAt(const NavPoint& point) {
    DropPath();
    destination = point.position;
    SetVelocity(Vec3(0.0f));
    StandOn(point);
}

void Crowd::Walker::StandOn(const NavPoint& point) {
    agent->state = DT_CROWDAGENT_STATE_WALKING;
    agent->corridor.reset(point.polygon, glm::value_ptr(point.position));
    agent->boundary.reset();
    dtVcopy(agent->npos, glm::value_ptr(point.position));
}

void Crowd::Walker::Recover() {
    const auto isGone = [this](dtPolyRef polygon) { return !crowd->mesh.Polygons().isValidPolyRef(polygon); };
    // Worked out before StandOn, which replaces the corridor with a single valid polygon and would
    // hide the break.
    const bool isPathBroken =
        std::ranges::any_of(std::span(agent->corridor.getPath(), agent->corridor.getPathCount()), isGone);

    if (isGone(agent->corridor.getFirstPoly())) {
        const auto ground =
            crowd->mesh.Nearest(glm::make_vec3(agent->corridor.getPos()), recoveryReach, settings->areaMask);
        if (!ground)
            return DropPath();
        StandOn(*ground);
    }

    if (hasPath && settings->autoRepath)
        WalkTo(destination);
    else if (isPathBroken)
        DropPath();
}

void Crowd::Walker::Steer(float deltaTime) {
    dtCrowdAgentParams& parameters = agent->params;
    // The lower limit keeps the radius fit to divide by in FollowPath; the upper one is what the
    // crowd was initialised for.
    parameters.radius = std::clamp(settings->radius, 0.01f, largestRadius);
    parameters.height = settings->height;
    parameters.maxAcceleration = settings->acceleration;
    parameters.collisionQueryRange = parameters.radius * 8.0f;
    parameters.pathOptimizationRange = parameters.radius * 30.0f;
    parameters.obstacleAvoidanceType = static_cast<unsigned char>(settings->avoidanceQuality);
    parameters.queryFilterType = FilterFor(settings->areaMask);
    parameters.maxSpeed = 0.0f;
    parameters.updateFlags = 0;

    if (hasPath && !isStopped && settings->speed > 0.0f)
        FollowPath(deltaTime);
    else
        crowd->steering->requestMoveVelocity(index, glm::value_ptr(steeredVelocity.value_or(Vec3(0.0f))));
    steeredVelocity.reset();
}

void Crowd::Walker::FollowPath(float deltaTime) {
    // As if DetourCrowd had planned the corridor itself, which takes it several frames.
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    // The target has to match the corridor's end, or DetourCrowd would ask for a new path on
    // nearing it.
    agent->targetRef = agent->corridor.getLastPoly();
    dtVcopy(agent->targetPos, agent->corridor.getTarget());

    dtCrowdAgentParams& parameters = agent->params;
    const float distanceLeft = DistanceToVisibleEnd();
    const float toBrakeIn = std::max(0.0f, distanceLeft - settings->stoppingDistance);
    const float brakingSpeed = std::sqrt(2.0f * plannedBraking * settings->acceleration * toBrakeIn);
    // brakingSpeed is what it can still stop from: with acceleration 8 and 1 unit left, sqrt(2 *
    // 0.75 * 8 * 1) is about 3.5. The last term keeps one step from passing the end. While the end
    // is out of sight both are infinite, and the set speed decides.
    parameters.maxSpeed = std::min({settings->speed, brakingSpeed, toBrakeIn / deltaTime});
    parameters.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

    // DetourCrowd slows down in proportion within two radii of the end, and would creep there for ever.
    const float straightLeft = FlatDistance(Position(), glm::make_vec3(agent->corridor.getTarget()));
    const float slowDown = straightLeft / (2.0f * parameters.radius);
    if (slowDown < 1.0f && std::isfinite(distanceLeft)) {
        // Cancels that scaling: with radius 0.5 and 0.25 left, DetourCrowd multiplies by 0.25, so
        // the limit is raised fourfold beforehand. Returning here also leaves avoidance off for
        // this last stretch.
        parameters.maxSpeed /= std::max(slowDown, 1e-3f);
        return;
    }

    parameters.updateFlags |= DT_CROWD_ANTICIPATE_TURNS;
    NoticeBlocking(deltaTime);
    if (settings->avoidanceQuality != AvoidanceQuality::None && pushSecondsLeft == 0.0f && GivesWayToAnyone())
        parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::Walker::NoticeBlocking(float deltaTime) {
    // Compares what avoidance allowed in the last update with what was wanted: at a wanted speed
    // of 5, less than 2 in that direction counts as blocked.
    const bool isBlocked = dtVdot(agent->nvel, agent->dvel) < 0.4f * dtVlenSqr(agent->dvel);
    // Free time counts back at half the rate, so 0.4 seconds blocked and 0.2 free leave 0.3, and
    // short gaps do not hide a jam.
    blockedSeconds = std::max(0.0f, blockedSeconds + (isBlocked ? deltaTime : -deltaTime / 2.0f));
    pushSecondsLeft = std::max(0.0f, pushSecondsLeft - deltaTime);

    if (blockedSeconds > blockedSecondsBeforePushing) {
        blockedSeconds = 0.0f;
        pushSecondsLeft = pushSeconds;
    }
}

void Crowd::Walker::NoticeArrival(float deltaTime) {
    if (!hasPath || isStopped || agent->state == DT_CROWDAGENT_STATE_OFFMESH)
        return;

    const float distanceLeft = DistanceToVisibleEnd();
    // Progress has to exceed a quarter of the radius, or jostling would keep restarting the clock.
    // The clock runs only near the end with neighbours about, and otherwise stands still. An
    // infinite distance meets neither condition.
    if (distanceLeft < leastDistanceLeft - agent->params.radius / 4.0f) {
        leastDistanceLeft = distanceLeft;
        stalledSeconds = 0.0f;
    } else if (distanceLeft < crowdedRadii * agent->params.radius && agent->nneis > 0) {
        stalledSeconds += deltaTime;
    }

    const bool isThere = distanceLeft <= settings->stoppingDistance + arrivalTolerance;
    if (isThere || stalledSeconds > patienceSeconds || IsEndTaken(distanceLeft))
        hasPath = false;

    // What speed is left would carry it past the end, unless it was sent here at a run.
    if (isThere && glm::length(Velocity()) < 1.0f)
        SetVelocity(Vec3(0.0f));
}

// Whether somebody standing close by already holds the end, or stopped on the way to the same end
// but nearer to it. The second case lets a group settle outwards, each behind the one before.
bool Crowd::Walker::IsEndTaken(float distanceLeft) const {
    if (distanceLeft > crowdedRadii * agent->params.radius)
        return false;

    const Vec3 end = glm::make_vec3(agent->corridor.getTarget());
    // At speed 4 and acceleration 8 this is 1 unit. Added to the reach below, it has the walker
    // give up early enough to brake before it runs into the other.
    const float brakingDistance = dtVlenSqr(agent->vel) / (2.0f * std::max(settings->acceleration, 0.01f));

    return std::ranges::any_of(std::span(agent->neis, agent->nneis), [&](const dtCrowdNeighbour& neighbour) {
        const Walker& other = crowd->walkers[neighbour.idx];
        const float touching = agent->params.radius + other.agent->params.radius;
        const bool isStanding = !other.hasPath || other.isStopped;
        if (!isStanding || FlatDistance(Position(), other.Position()) > touching * 1.2f + brakingDistance)
            return false;

        const float othersDistance = FlatDistance(other.Position(), end);
        const bool isWaitingForIt =
            FlatDistance(other.destination, end) < touching && othersDistance < distanceLeft;
        return othersDistance < touching || isWaitingForIt;
    });
}

bool Crowd::Walker::GivesWayToAnyone() const {
    return std::ranges::any_of(
        std::span(agent->neis, agent->nneis), [this](const dtCrowdNeighbour& neighbour) {
            const Walker& other = crowd->walkers[neighbour.idx];
            // The neighbours date from the last update, so one may have left since. Lower numbers
            // go first, and equals give way to each other. One such neighbour is enough to turn
            // avoidance on, which then minds the others too.
            return other.agent->active && other.settings->avoidancePriority <= settings->avoidancePriority;
        });
}

float Crowd::Walker::DistanceToVisibleEnd() const {
    Vec3 from = Position();

    // There are no corners before a new path's first update, nor on its very end.
    if (agent->ncorners == 0)
        return glm::distance(from, glm::make_vec3(agent->corridor.getTarget()));
    // DetourCrowd looks only a few corners ahead, so the last one it lists need not be the end.
    if ((agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END) == 0)
        return infinity;

    float distance = 0.0f;
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vec3 corner = glm::make_vec3(&agent->cornerVerts[i * 3]);
        distance += FlatDistance(std::exchange(from, corner), corner);
    }
    return distance;
}

} // namespace Engine
