/*
 * Moves actors about by messages and by direct calls to their motors, and checks both the path
 * frame by frame and the way in which the replies end. A typical test sends a message, steps the
 * game while it watches the reply, then resolves the reply to learn how far the walk got. Time
 * passes only while a test steps it, so limits counted in frames are game time. The second fixture
 * does the same in the town's scenery, where several people cross at once and the gaps between
 * their heads are recorded throughout.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/actors/motion/SimpleMotors.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "support/ActorStage.h"
#include "support/AllocationCounter.h"

namespace Marovane::Actors {

namespace {

class Walking : public ActorStage {
protected:
    Walking() { BeginCareer(); }

    // Gives up after the given number of frames and returns false, so a reply that does not end
    // fails its test and does not hang it.
    static bool Ends(const AnyReply& reply, int frames = 900) {
        return StepUntil([&] { return reply->IsDone(); }, frames);
    }

    // In degrees round the upright axis. Changes are taken with DeltaAngle, so that a step across
    // the wrap, such as 359 to 1, counts as 2 and not as 358.
    float Yaw() const { return player.GetTransform().EulerAngles().y; }
    // Reads about 1 at a full walk and also about 1 under a limit of one unit a second, so it
    // cannot be taken for the speed over the ground.
    float AnimatedSpeed() const {
        return player.Owner().GetComponentInChildren<Animator>()->GetFloat("speed");
    }

    // Placed by a member initialiser, which runs before the constructor's body, so the player is
    // already there when the career begins.
    ActorEntity& player = Place("Player", {0.5f, 0, -4});
};

TEST_F(Walking, GoesThereAndBackRoundTheWallWithoutAJerk) {
    // The straight line between the two goals meets the wall at x 0.5, z 0. The walk has to go
    // round, past x 3.15 on one side or the other, as the check on the wall below demands.
    for (const Vec3 goal : {Vec3(0.5f, 0, 4), Vec3(0.5f, 0, -4)}) {
        const auto reply = player.SendMessage(MoveToPointMessage{.destination = goal});

        float fastestAnimation = 0.0f;
        for (int frame = 0; frame < 600 && !reply->IsDone(); ++frame) {
            const Vec3 before = player.Position();
            const float yawBefore = Yaw();
            Step();

            const Vec3 now = player.Position();
            // The bound is a speed of 4.5 units a second, a little above the motor's usual limit
            // of 3.5.
            ASSERT_LT(glm::distance(before, now), 4.5f * frameSeconds) << "jumped at frame " << frame;
            ASSERT_LT(std::abs(DeltaAngle(yawBefore, Yaw())), 16.0f) << "spun at frame " << frame;
            ASSERT_FALSE(std::abs(now.x) < 3.15f && std::abs(now.z) < 0.45f)
                << "touched the wall at frame " << frame;
            // The heading is compared with the movement at a brisk pace alone: a standing or
            // barely moving body has no direction of travel worth comparing.
            if (glm::distance(before, now) > 3.0f * frameSeconds)
                ASSERT_LT(AngleBetween(now - before, player.GetTransform().Forward()), 50.0f)
                    << "slid sideways at frame " << frame;
            fastestAnimation = std::max(fastestAnimation, AnimatedSpeed());
        }

        // Fails too when the loop has run through its 600 frames with the reply still pending.
        ASSERT_TRUE(reply->IsSuccessful());
        EXPECT_TRUE(reply->Resolve().didReachDestination);
        EXPECT_NEAR(fastestAnimation, 1.0f, 0.15f);

        StepSeconds(1.0);
        EXPECT_LT(glm::distance(player.Position(), goal), 0.15f);
        EXPECT_TRUE(player.Motor().IsCompletelyStopped());
        EXPECT_EQ(AnimatedSpeed(), 0.0f);
    }
}

TEST_F(Walking, TurnsOnTheSpotGraduallyAndStaysUpright) {
    const Vec3 spot = player.Position();
    // The point lies 3 to the side and 5 up. An actor that aimed straight at it would tilt back by
    // about 59 degrees, which the check against the level axis below would catch.
    const auto reply = player.SendMessage(LookAtPointMessage{.point = spot + Vec3(-3, 5, 0), .minAngle = 5});

    Step(5);
    // After five frames the turn has to have begun but must not have snapped to its end at -90.
    EXPECT_LT(DeltaAngle(0, Yaw()), -1.0f);
    EXPECT_GT(DeltaAngle(0, Yaw()), -60.0f);

    StepSeconds(1.5);
    EXPECT_TRUE(reply->Resolve().didReachDestination);
    EXPECT_LT(AngleBetween(player.GetTransform().Forward(), -Axis::right), 1.0f);
    EXPECT_LT(glm::distance(player.Position(), spot), 0.01f);

    // A point straight above gives no direction to turn to, so the reply is over at once and
    // reports that nothing was reached.
    const auto overhead =
        player.SendMessage(LookAtPointMessage{.point = player.Motor().Position() + Axis::up});
    EXPECT_TRUE(overhead->IsDone());
    EXPECT_FALSE(overhead->Resolve().didReachDestination);
}

TEST_F(Walking, PassesAnotherWalkerWithoutTouching) {
    ActorEntity& baker = Place("townspeople/Pia", {8, 0, -4});
    StepSeconds(0.5);
    // The two trade places along one line from x 0.5 to x 8, so they would meet head on if neither
    // gave way.
    const auto there = player.SendMessage(MoveToPointMessage{.destination = {8, 0, -4}, .minDistance = 0.3f});
    const auto back =
        baker.SendMessage(MoveToPointMessage{.destination = {0.5f, 0, -4}, .minDistance = 0.3f});

    float nearest = infinity;
    ASSERT_TRUE(StepUntil([&] {
        // Recorded in the course of the walk, because the closest moment lies somewhere in the
        // middle and cannot be seen from where the two end up.
        nearest = std::min(nearest, glm::distance(player.Position(), baker.Position()));
        return there->IsDone() && back->IsDone();
    }));

    EXPECT_GT(nearest, 0.7f);
    EXPECT_LE(there->Resolve().distanceToDestination, 0.3f);
    EXPECT_LE(back->Resolve().distanceToDestination, 0.3f);
}

TEST_F(Walking, EveryWalkEndsWhereverItIsSent) {
    const struct {
        const char* name;
        MoveToPointMessage message;
        bool reached;
        // The least distance that the reply must report. The shore case has at least 4 units left
        // and still counts as reached, so didReachDestination does not promise that the actor
        // stands at the point asked for.
        float leastDistanceLeft;
    } cases[] = {
        {"timed out", {.destination = {-8, 0, 8}, .timeoutDuration = 0.5f}, false, 5.0f},
        {"an island stops it at the shore", {.destination = {16, 0, 0}}, true, 4.0f},
        {"inside the wall", {.destination = {0, 0, 0}}, true, 0.0f},
        {"far out on the water", {.destination = {300, 0, 0}}, true, 0.0f},
        {"not a number", {.destination = Vec3(std::nanf(""))}, true, 0.0f},
    };
    // One player goes through all the cases, so each walk sets out from where the one before it
    // ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = player.SendMessage(c.message);

        ASSERT_TRUE(Ends(reply));
        EXPECT_EQ(reply->Resolve().didReachDestination, c.reached);
        // A comparison with NaN is false, so in the last case this also demands that the bad
        // destination does not leak into the reported distance. The check on x below guards the
        // position in the same way.
        EXPECT_GE(reply->Resolve().distanceToDestination, c.leastDistanceLeft);
        EXPECT_LT(std::abs(player.Position().x), 10.0f);
    }
}

TEST_F(Walking, ACancelledWalkStopsWhereTheBodyIs) {
    const auto reply = player.SendMessage(MoveToPointMessage{.destination = {8, 0, -4}});
    StepSeconds(1.0);
    const Vec3 seenAt = player.Position();

    reply->Cancel();
    // Cancel is a request that the next step carries out. Code that cancels must not expect the
    // reply to be done on the following line.
    EXPECT_FALSE(reply->IsDone());
    Step();
    EXPECT_TRUE(reply->IsDone());
    EXPECT_FALSE(reply->Resolve().didReachDestination);

    StepSeconds(1.0);
    EXPECT_LT(glm::distance(player.Position(), seenAt), 0.05f);
    EXPECT_FALSE(player.Motor().TryGetTarget());
}

TEST_F(Walking, AWalkThatReplacesACancelledOneArrives) {
    const auto first = player.SendMessage(MoveToPointMessage{.destination = {8, 0, -4}});
    StepSeconds(0.5);

    first->Cancel();
    // Sent in the same frame as the cancel, before a step has dealt with it, so the old walk's
    // ending must not take the new target away.
    const auto second = player.SendMessage(MoveToPointMessage{.destination = {-6, 0, -6}});

    ASSERT_TRUE(Ends(second));
    EXPECT_LT(glm::distance(player.Motor().Position(), Vec3(-6, 0, -6)), 0.2f);
}

/// Its routine dies with its object, and a sender cannot cancel it.
class EndlessHalt final : public MessageResolvingBehaviour<HaltMessage> {
    WaitablePtr<HaltReplyData> Resolve(const HaltMessage&) override {
        return std::make_shared<MessageReply<HaltReplyData>>(MessageReplyCancelMode::Disabled);
    }
};

TEST_F(Walking, EveryReplyEndsWhenItsActorGoes) {
    const struct {
        const char* name;
        const char* person;
        void (*remove)(ActorEntity&);
    } cases[] = {
        {"switched off", "townspeople/Pia", [](ActorEntity& actor) { actor.Owner().SetActive(false); }},
        {"disabled", "townspeople/Tobbin", [](ActorEntity& actor) { actor.SetEnabled(false); }},
        {"destroyed", "townspeople/Corvin", [](ActorEntity& actor) { actor.DestroyGameObject(); }},
        {"scene unloaded", "townspeople/Brunna", [](ActorEntity&) { Scenes::Unload(Scenes::Active()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A handle and not a pointer, because some of the removals below destroy the actor and the
        // test has to ask afterwards whether it is still there.
        const Handle<ActorEntity> actor = &Place(c.person, {-8, 0, -8});
        // The resolver that the actor came with goes first, so that EndlessHalt is the one to
        // answer HaltMessage.
        actor->Owner().RequireComponent<MessageResolvingBehaviour<HaltMessage>>().DestroyNow();
        actor->Owner().AddComponent<EndlessHalt>();
        StepSeconds(0.3);

        const auto walk = actor->SendMessage(MoveToPointMessage{.destination = {8, 0, 8}});
        const auto halt = actor->SendMessage(HaltMessage{});
        StepSeconds(0.5);
        // Both replies have to be pending here, or their being done after the removal would prove
        // nothing.
        ASSERT_FALSE(walk->IsDone() || halt->IsDone());

        // The last case ignores the actor and unloads the whole active scene, so new cases belong
        // before it.
        c.remove(*actor);
        Step(2);
        EXPECT_TRUE(walk->IsDone() && walk->IsCancelled());
        EXPECT_FALSE(walk->Resolve().didReachDestination);
        EXPECT_TRUE(halt->IsDone() && halt->IsCancelled());

        // An actor that was switched off or disabled still exists. A message sent to it in that
        // state must be answered at once and not be left waiting.
        if (actor)
            EXPECT_TRUE(actor->SendMessage(HaltMessage{})->IsDone());
        // Cancels a reply that has already ended; the check for warnings after the loop covers
        // this call as well.
        walk->Cancel();
    }
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
}

TEST_F(Walking, AnOverrideHoldsTheActorAndItsReplyEndsWithIt) {
    const auto walk = player.SendMessage(MoveToPointMessage{.destination = {8, 0, -4}});
    StepSeconds(1.0);

    const auto talk = player.PushModuleOverride();
    // The talking motor takes over from the walking one: under it the actor still turns, here to
    // the point behind it at 180 degrees, but its position must stay exactly the same.
    talk->Override({Assets::Load<ActorMotorConfig>("people/Motors/Talking")->Create(player.Owner())});
    const Vec3 heldAt = player.Position();
    player.SendMessage(LookAtPointMessage{.point = heldAt - Axis::forward});
    StepSeconds(1.5);
    EXPECT_TRUE(walk->IsDone());
    EXPECT_EQ(player.Position(), heldAt);
    EXPECT_NEAR(Yaw(), 180.0f, 1.0f);

    // This walk goes to the motor of the override, which is about to be popped, so its reply has
    // to end with that motor and must not pass on to the walking one.
    const auto orphan = player.SendMessage(MoveToPointMessage{.destination = {-8, 0, -4}});
    talk->Pop();
    Step(2);
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_FALSE(orphan->Resolve().didReachDestination);

    // Neither the first walk nor the orphan may resume once the override is gone. Only the new
    // message after this moves the player again.
    StepSeconds(1.0);
    EXPECT_LT(glm::distance(player.Position(), heldAt), 0.05f);
    ASSERT_TRUE(Ends(player.SendMessage(MoveToPointMessage{.destination = {-8, 0, -4}})));
    EXPECT_NEAR(player.Motor().Position().x, -8.0f, 0.1f);
}

TEST_F(Walking, SteeringKeepsToTheNewestSpeedLimitAndToTheMesh) {
    IActorMotor& motor = player.Motor();
    motor.Stop(true);
    const int brisk = motor.PushVelocityOverride(2.0f);
    const int slow = motor.PushVelocityOverride(1.0f);
    // Takes the older limit away by its token and leaves the newer one. If the pop removed the
    // latest instead, the limit would be 2 and the velocity checked below would be wrong.
    motor.PopVelocityOverride(brisk);

    motor.SetDirection(Axis::right);
    motor.Update(0.0f);
    StepSeconds(1.5);
    EXPECT_NEAR(motor.Velocity().x, 1.0f, 0.1f);
    EXPECT_NEAR(AnimatedSpeed(), 1.0f, 0.15f);
    EXPECT_NEAR(Yaw(), 90.0f, 1.0f);

    motor.PopVelocityOverride(slow);
    EXPECT_EQ(motor.MaxVelocity(), 3.5f);
    // By now the player is near x 2. Four seconds at 3.5 units a second would carry it to about x
    // 16, so stopping near 9.6 shows that steering ends at the edge of the mesh.
    StepSeconds(4.0);
    EXPECT_NEAR(player.Position().x, 9.6f, 0.3f);
}

// Steered across open ground at full speed, frame by frame: how far each foot goes over the ground from the frame
// it comes down to the frame it lifts, against how far the walker went. A foot is down while it goes back against
// the body. The painter, at nearly twice a townsperson's speed, takes longer, quicker steps in the same walk.
TEST_F(Walking, FeetKeepToTheGroundAtFullSpeed) {
    const struct {
        const char* who;
        float most;
    } walkers[] = {{"Player", 0.12f}, {"townspeople/Pia", 0.25f}, {"townspeople/Tobbin", 0.25f}};
    for (const auto& [who, most] : walkers) {
        ActorEntity& walker = std::string_view(who) == "Player" ? player : Place(who, {-8, 0, 6});
        walker.Motor().Teleport({-8, 0, 6}, noRotation, true);
        Animator& animator = *walker.Owner().GetComponentInChildren<Animator>();
        const Transform* feet[] = {animator.BoneTransform(HumanBone::LeftFoot),
                                   animator.BoneTransform(HumanBone::RightFoot)};
        const auto sole = [&](int i) { return feet[i]->TransformPoint({0, -0.11f, 0.04f}); };
        walker.Motor().SetDirection(Axis::right);
        // Brings the walker up to speed first, so that the frames measured below leave out the
        // start.
        StepSeconds(1.5);

        float went = 0;
        float slid = 0;
        Vec3 was[] = {sole(0), sole(1)};
        int planted = -1;
        Vec3 down{0.0f};
        for (int frame = 0; frame < 150; ++frame) {
            const Vec3 body = walker.Position();
            Step();
            const Vec3 moved = walker.Position() - body;
            went += glm::length(moved);
            // How far the sole went back against the body in this frame, along the way walked. If
            // the body moves 0.06, a foot that stays put gives 0.06 and a foot that swings 0.12
            // forward gives -0.06, so the larger value marks the foot on the ground. It needs the
            // soles of the frame before, which is why was is renewed at the end of the loop.
            const auto back = [&](int i) { return glm::dot(moved - (sole(i) - was[i]), Normalized(moved)); };
            const int now = back(0) > back(1) ? 0 : 1;
            if (now != planted) {
                // The foot that now lifts is charged with the distance between where it came down
                // and where it was last seen. The first change has no foot before it and adds
                // nothing.
                if (planted >= 0)
                    slid += glm::length(Vec2{was[planted].x - down.x, was[planted].z - down.z});
                planted = now;
                down = was[now];
            }
            was[0] = sole(0);
            was[1] = sole(1);
        }
        // Without this a walker that hardly moved would leave the ratio below meaningless.
        ASSERT_GT(went, 2.0f) << who;
        EXPECT_LT(slid / went, most) << who << " skates over the ground";
        // Clears the starting place for the next walker. The player belongs to the fixture and
        // stays.
        if (&walker != &player)
            walker.Owner().DestroyNow();
    }
}

TEST_F(Walking, ASteadyFrameAllocatesNothing) {
    const auto walk = player.SendMessage(MoveToPointMessage{.destination = {-9, 0, -9}});
    // Setting out may allocate; the count begins once the walk is under way.
    StepSeconds(1.0);

    const AllocationCounter allocations;
    Step(60);
    EXPECT_EQ(allocations.Count(), 0u);
    // The way is about 10.7 units, some three seconds at full speed. Had the walk ended sooner,
    // the counted frames would have been those of an actor at rest.
    EXPECT_FALSE(walk->IsDone());
}

TEST_F(Walking, AGhostFliesThroughTheWall) {
    GhostActorMotor ghost(GameObject::Create("Ghost").GetTransform(), 4.0f);
    ghost.Teleport({0, 0, -0.6f}, noRotation, true);
    ghost.SetTarget({0, 0, 0.7f});

    // At 4 units a second this covers 0.8 and brings the ghost from z -0.6 to 0.2, inside the
    // wall. The second update could cover as much again but has 0.5 left, so it must stop exactly
    // on the target.
    ghost.Update(0.2f);
    EXPECT_EQ(ghost.Velocity(), Vec3(0, 0, 4));
    ghost.Update(0.2f);
    EXPECT_EQ(ghost.Position(), Vec3(0, 0, 0.7f));
    // Arriving does not clear the target, where a cancelled walk leaves the motor without one.
    EXPECT_TRUE(ghost.IsCompletelyStopped() && ghost.TryGetTarget());
}

// Townspeople who meet in the town keep their heads, hats and hair apart, and each still gets where they were going:
// across the open square, on the jetty, in the street and in the studio's doorway.
class WalkingInTown : public ActorStage {
protected:
    WalkingInTown() : ActorStage("town/Scenery") {}

    /// How far out from between their feet their head reaches, hat, hair and all, as it stands on their shoulders.
    static float HeadReach(const ActorEntity& person) {
        const Vec3 axis = person.GetTransform().Position();
        float reach = 0.0f;
        for (const auto* part :
             person.Owner().FindDescendant("head")->GetComponentsInChildren<MeshRenderer>()) {
            // The box is aligned to the world's axes, and its farthest side from the body's axis
            // counts: sides at -0.2 and 0.3 give 0.3. Height plays no part.
            const Bounds bounds = part->WorldBounds();
            reach = std::max({reach, std::abs(bounds.Min().x - axis.x), std::abs(bounds.Max().x - axis.x),
                              std::abs(bounds.Min().z - axis.z), std::abs(bounds.Max().z - axis.z)});
        }
        return reach;
    }
};

TEST_F(WalkingInTown, HeadsKeepApartWhereverTheyCross) {
    struct Walk {
        const char* who;
        Vec3 from, to;
    };
    const struct {
        const char* where;
        std::vector<Walk> walks;
    } crossings[] = {
        {"the square",
         {{"Brunna", {-4, 0, -1}, {4, 0, -1}},
          {"Corvin", {4, 0, -1}, {-4, 0, -1}},
          {"Pia", {0, 0, -4.5f}, {0, 0, 0}}}},
        {"the jetty", {{"Zenobia", {3, 0.45f, 25}, {3, 0, 15}}, {"Brunna", {3, 0, 15}, {3, 0.45f, 25}}}},
        {"the street",
         {{"Lisandre", {-13, 0, -1}, {-24, 0, -2.5f}}, {"Emeric", {-24, 0, -2.5f}, {-13, 0, -1}}}},
        {"the lakeside walk",
         {{"Corvin", {-7.4f, 0, 12.4f}, {3.6f, 0, 13}}, {"Brunna", {3.6f, 0, 13}, {-7.4f, 0, 12.4f}}}},
        {"under the studio's eaves",
         {{"Emeric", {22.3f, 0, 0}, {22.3f, 0, 7}}, {"Zenobia", {22.3f, 0, 7}, {22.3f, 0, 0}}}},
        {"the studio door", {{"Tobbin", {28, 0, -1}, {28, 0, 6}}, {"Ottavia", {28, 0, 6}, {28, 0, -1}}}},
    };
    for (const auto& crossing : crossings) {
        SCOPED_TRACE(crossing.where);
        // People, reaches and replies share their index with crossing.walks, so they have to be
        // filled in the same order.
        std::vector<ActorEntity*> people;
        for (const Walk& walk : crossing.walks)
            people.push_back(&Place(fmt::format("townspeople/{}", walk.who), walk.from));
        std::vector<float> reaches;
        for (const ActorEntity* person : people)
            reaches.push_back(HeadReach(*person));
        BeginCareer();

        std::vector<AnyReply> replies;
        for (std::size_t one = 0; one < people.size(); ++one)
            replies.push_back(people[one]->SendMessage(
                MoveToPointMessage{.destination = crossing.walks[one].to, .minDistance = 0.3f}));
        std::map<std::string, float> nearest; // Between two of them, less what their heads need.
        ASSERT_TRUE(StepUntil(
            [&] {
                for (std::size_t one = 0; one < people.size(); ++one) {
                    for (std::size_t other = one + 1; other < people.size(); ++other) {
                        const Vec3 away = people[one]->Position() - people[other]->Position();
                        const auto pair =
                            fmt::format("{} and {}", crossing.walks[one].who, crossing.walks[other].who);
                        // The gap over the ground once both reaches are taken off: 0.9 apart with
                        // reaches of 0.4 and 0.3 leaves 0.2, and a negative value means that the
                        // heads' circles overlap.
                        const float room = glm::length(Vec2(away.x, away.z)) - reaches[one] - reaches[other];
                        // The right side of an assignment is evaluated before the left, so
                        // contains is asked before nearest[pair] creates its entry. A new pair
                        // therefore starts from infinity and not from 0.
                        nearest[pair] = std::min(nearest.contains(pair) ? nearest[pair] : infinity, room);
                    }
                }
                return std::ranges::all_of(replies, [](const AnyReply& reply) { return reply->IsDone(); });
            },
            60 * 40));
        StepSeconds(1); // For the last steps of whoever arrived walking.

        for (const auto& [pair, room] : nearest)
            EXPECT_GT(room, -0.05f) << pair << "'s heads passed through each other";
        for (std::size_t one = 0; one < people.size(); ++one) {
            // Wider than the 0.3 at which the walk may end, to leave room for the steps after
            // arrival.
            EXPECT_LT(glm::distance(people[one]->Position(), crossing.walks[one].to), 0.5f)
                << crossing.walks[one].who << " did not get there";
            people[one]->Owner().Destroy();
        }
        // Gives the Destroy calls a frame to take effect before the next crossing, which may place
        // some of the same people again.
        Step();
    }
}

} // namespace

} // namespace Marovane::Actors
