/*
 * Drives routines, events and jobs through their awkward moments: waits that are already over,
 * stops and removals from within a call, hosts and targets that vanish, and errors that cross from
 * one task to another. The routine tests start coroutines on the fixture, advance time with Step
 * and compare the frame numbers gathered in marks. The event and job tests need no frames.
 */
#include "engine/base/Event.h"
#include "engine/base/Jobs.h"
#include "engine/base/Routine.h"
#include "engine/base/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Scheduling : EngineTest, Trackable {
    /// Notes the frame, counted from the start of the test.
    void Mark() { marks.push_back(Time::FrameCount() - 1); }

    template<class Wait>
    Routine MarkAfter(Wait wait) {
        co_await std::move(wait);
        Mark();
    }

    // With 0 frames it throws before any wait, so within the very call that starts it.
    Routine FailAfter(int frames) {
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        throw std::runtime_error("dropped the brush");
    }

    Routine Survive(int frames) {
        try {
            co_await FailAfter(frames);
        } catch (const std::runtime_error&) {
            Mark();
        }
    }

    Routine StopSelf() {
        // Needed before the stop: the handle is assigned only once Start has returned, and Start
        // already runs the routine up to its first wait.
        co_await NextFrame{};
        handle.Stop();
        Mark();
    }

    std::vector<int> marks;
    RoutineHandle handle;
};

TEST_F(Scheduling, EveryWaitGivesUpAFrameEvenWhenItIsAlreadyOver) {
    Routines::Start(*this, MarkAfter(WaitSeconds{0.0f}));
    Routines::Start(*this, MarkAfter(WaitRealSeconds{-1.0f}));
    Routines::Start(*this, MarkAfter(RoutineHandle()));
    Routines::Start(*this, MarkAfter(std::make_shared<JobHandle>()));
    Routines::Start(*this, MarkAfter(std::shared_ptr<JobHandle>()));
    EXPECT_TRUE(marks.empty());

    Step();
    EXPECT_THAT(marks, ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(Scheduling, GameSecondsStopWithTheGameAndRealSecondsDoNot) {
    const RoutineHandle game = Routines::Start(*this, MarkAfter(WaitSeconds{0.11f}));
    Routines::Start(*this, MarkAfter(game));
    Routines::Start(*this, MarkAfter(WaitRealSeconds{0.11f}));

    Time::SetScale(0.0f);
    Step(10);
    Time::SetScale(1.0f);
    Step(10);
    // The real wait ends in frame 7, while the game stands still. The game wait gains nothing from
    // the ten frozen frames and ends seven later, in frame 17, and the routine that awaits its
    // handle goes on in that same frame.
    EXPECT_THAT(marks, ElementsAre(7, 17, 17));
}

TEST_F(Scheduling, AChildsExceptionReachesItsParentAndAnUncaughtOneIsLogged) {
    Routines::Start(*this, MarkAfter(FailAfter(1)));
    Routines::Start(*this, Survive(0));
    Routines::Start(*this, MarkAfter(Survive(2)));
    Step(3);

    // Survive(0) marks during Start, at 0. Survive(2) marks in frame 2 and its parent follows in
    // the same frame. The parent of FailAfter(1) never marks, and its exception goes to the log.
    EXPECT_THAT(marks, ElementsAre(0, 2, 2));
    EXPECT_EQ(log.Take(LogLevel::Error, "dropped the brush"), 1);
}

TEST_F(Scheduling, AStoppedRoutineFinishesItsStepAndOneWithoutItsHostTakesNoMore) {
    handle = Routines::Start(*this, MarkAfter(StopSelf()));
    auto host = std::make_unique<Event<>>();
    const RoutineHandle orphan = Routines::Start(*host, MarkAfter(NextFrame{}));
    host.reset();
    Step(3);

    // The single mark is StopSelf's own, made after the stop; its parent no longer resumes, and
    // the orphan's host is gone before the first step.
    EXPECT_THAT(marks, ElementsAre(1));
    EXPECT_FALSE(handle.IsRunning() || orphan.IsRunning());
}

struct Counter : Trackable {
    void Add(int amount) { total += amount; }

    int total = 0;
};

TEST(Event, ListenersComeAndGoDuringARaiseAndLeaveWithTheirTarget) {
    Event<int> event;
    Counter leaver;
    Counter joiner;
    auto doomed = std::make_unique<Counter>();

    // Runs in the first raise only, as it takes itself off. The leaver's second listener, though
    // removed here, still gets that raise's 1; the joiner has to wait for the next raise, and the
    // doomed target is skipped at once.
    event.Add(&leaver, [&](int) {
        event.RemoveAllOf(leaver);
        event.Add(&joiner, &Counter::Add);
        doomed.reset();
    });
    event.Add(&leaver, &Counter::Add);
    event.Add(doomed.get(), [](int) { FAIL() << "called after its target was destroyed"; });

    event.Raise(1);
    const AllocationCounter allocations;
    event.Raise(10);
    EXPECT_EQ(allocations.Count(), 0u);

    event.Remove(&joiner, &Counter::Add);
    event.Raise(100);
    EXPECT_EQ(leaver.total, 1);
    EXPECT_EQ(joiner.total, 10);
}

TEST(Jobs, AJobWaitsForThoseBeforeItAndInheritsTheirError) {
    std::vector<int> numbers(10'000);
    const auto fill = [&](int begin, int end) { std::iota(&numbers[begin], numbers.data() + end, begin); };
    // The second job covers an empty range and must still count as finished, or the combined
    // handle would never complete.
    const std::array first{Jobs::ScheduleParallelFor(10'000, 0, fill),
                           Jobs::ScheduleParallelFor(0, 128, fill)};

    int sum = 0;
    const auto add = [&] { sum += std::reduce(numbers.begin(), numbers.end()); };
    Jobs::Schedule(add, Jobs::Combine(first)).Complete();
    // The numbers 0 to 9999 add up to 9999 * 10000 / 2. Reading the sum is sound only after
    // Complete, since a job writes it.
    EXPECT_EQ(sum, 49'995'000);

    const JobHandle failing = Jobs::Schedule([] { throw std::range_error("no"); });
    EXPECT_THROW(Jobs::Schedule(add, failing).Complete(), std::range_error);
    // An unchanged sum shows that the dependent job's work did not run after the failure.
    EXPECT_EQ(sum, 49'995'000);
}

} // namespace
} // namespace Engine
