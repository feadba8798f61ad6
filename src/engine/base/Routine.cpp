/*
 * Steps coroutines from the frame loop. Start wraps a Routine in a RunningRoutine, lists it in the
 * Scheduler and takes its first step; after that, Step resumes the listed ones whose wait is over.
 * Each wait ends up in RunningRoutine::Wait, which notes the pass and the condition for the next
 * resume. Children share their parent's RunningRoutine, whose innermost names the coroutine to
 * resume.
 */
#include "engine/base/Routine.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <optional>
#include <vector>

namespace Engine {

using Routines::Pass;

// One started routine together with its children. Their promises point back to it, so it must stay
// at one address while they live; Start holds it by shared_ptr.
struct RunningRoutine {
    RunningRoutine(const Trackable& host, Routine routine)
        : host(host.Life()), innermost(routine.coroutine), root(std::move(routine)) {
        innermost.promise().running = this;
    }

    // Only takes notes; the returned suspend_always is what suspends the coroutine.
    std::suspend_always Wait(Pass wakeIn, std::function<bool()> until = {}) {
        pass = wakeIn;
        condition = std::move(until);
        waitingSince = Time::FrameCount();
        return {};
    }

    void ResumeIfDue(Pass current) {
        if (!host.IsAlive())
            Stop();
        // The stepping test keeps a routine from being entered again from inside its own step.
        // Only the Frame pass compares frame counts: a wait for another pass is met by the next
        // such pass, even in the same frame.
        if (stopped || stepping || pass != current ||
            (pass == Pass::Frame && waitingSince == Time::FrameCount()))
            return;
        TakeStep();
    }

    void TakeStep() {
        stepping = true;
        // The condition is asked inside the guard too, so an exception from it ends the routine
        // like one from its body. A false condition leaves everything in place for the next pass.
        const bool succeeded = Log::Guard([this] {
            if (!condition || condition())
                Resume();
        });
        stepping = false;

        // With stepping cleared, this Stop does the clean-up that a Stop during the step had to
        // put off.
        if (stopped || !succeeded || root->coroutine.done())
            Stop();
    }

    /// Runs on through each child that ends, until something waits or the whole routine is over.
    void Resume() {
        condition = nullptr;
        while (!stopped) {
            const Routine::Coroutine current = innermost;
            current.resume();
            // Not done means that it, or a child it has just awaited, is waiting; innermost is
            // already up to date.
            if (!current.done())
                return;

            // The outermost coroutine has ended. Its exception, if any, is rethrown here into the
            // guard of TakeStep.
            if (!current.promise().parent)
                return root->await_resume();
            innermost = current.promise().parent;
        }
    }

    void Stop() {
        stopped = true;
        // A running coroutine must not be destroyed, so the flag alone is set and TakeStep
        // finishes the job.
        if (stepping)
            return;

        // Moved out first: the destructors that run here may stop this routine again.
        const auto endedCondition = std::exchange(condition, nullptr);
        // The empty root is also how Step recognizes an entry to erase.
        const auto ended = std::exchange(root, std::nullopt);
    }

    LifeToken host;
    // Must stay declared before root: the constructor copies the coroutine handle here before
    // moving the routine, which empties it.
    Routine::Coroutine innermost;
    std::optional<Routine> root;
    std::function<bool()> condition;
    Pass pass = Pass::Frame;
    int waitingSince = 0;
    bool stepping = false;
    bool stopped = false;
};

namespace {

struct Scheduler {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

/// Walks by index, since a routine's step or clean-up may start others. Those are not visited.
template<class Visit>
void ForEachRoutine(Visit visit) {
    auto& routines = Global<Scheduler>().routines;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        visit(*routines[i]);
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    // A routine whose host has gone counts as ended, even before a pass has stopped it.
    return running && !running->stopped && running->host.IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->Stop();
}

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

bool Routine::await_suspend(Coroutine parent) {
    RunningRoutine* running = parent.promise().running;
    // Set before the child runs, because its own waits go through running.
    coroutine.promise().running = running;
    coroutine.promise().parent = parent;
    running->innermost = coroutine;

    coroutine.resume();
    if (!coroutine.done())
        return true;

    running->innermost = parent;
    // False lets the parent carry on at once, as the child ended without waiting. If the routine
    // was stopped meanwhile, the parent stays suspended so that it can be destroyed.
    return running->stopped;
}

void Routine::await_resume() const {
    if (coroutine.promise().exception)
        std::rethrow_exception(coroutine.promise().exception);
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return running->Wait(Pass::Frame);
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    return running->Wait(Pass::FixedStep);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return running->Wait(Pass::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    // The end is fixed when the wait begins, and is checked once a frame from the next frame on.
    return running->Wait(Pass::Frame, [end = Time::Now() + wait.seconds] { return Time::Now() >= end; });
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    return running->Wait(Pass::Frame,
                         [end = Time::UnscaledNow() + wait.seconds] { return Time::UnscaledNow() >= end; });
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    return running->Wait(Pass::Frame, std::move(wait.condition));
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return running->Wait(Pass::Frame, [other] { return !other.IsRunning(); });
}

RoutineHandle Routines::Start(const Trackable& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    // Listed before its first step, so that a StopAll during that step reaches it and routines it
    // starts come after it.
    Global<Scheduler>().routines.push_back(running);
    running->TakeStep();
    return RoutineHandle(running);
}

void Routines::StopAllOf(const Trackable& host) {
    ForEachRoutine([&](RunningRoutine& routine) {
        if (routine.host == host.Life())
            routine.Stop();
    });
}

void Routines::StopAll() {
    ForEachRoutine([](RunningRoutine& routine) { routine.Stop(); });
}

void Routines::Step(Pass pass) {
    ForEachRoutine([pass](RunningRoutine& routine) { routine.ResumeIfDue(pass); });
    // Erased only after the walk, which goes by index and would otherwise skip entries.
    std::erase_if(Global<Scheduler>().routines, [](const auto& routine) { return !routine->root; });
}

} // namespace Engine
