#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

struct Job;

/// Work on the worker threads. Dropping a handle neither waits for the job nor cancels it.
/// An empty handle counts as done.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<Job> job) : job(std::move(job)) {}

    bool IsDone() const;
    bool KeepWaiting() const { return !IsDone(); }

    /// Blocks until the job is done, and throws what it, or a job before it, threw. Main thread only.
    void Complete() const;

    /// What a finished job threw, if anything.
    std::exception_ptr Error() const;

private:
    friend struct Job;

    std::shared_ptr<Job> job;
};

/// Jobs may log and use the file interface. They must not touch scene objects, handles, events or Globals.
namespace Jobs {

using RangeWork = std::function<void(int begin, int end)>;

/// Covers 0..count in ranges of about `batchSize` and returns when all are done. One batch runs inline.
void ParallelFor(int count, int batchSize, const RangeWork& work);

/// The work is skipped when the job that it comes after has thrown.
JobHandle Schedule(std::function<void()> work, const JobHandle& after = {});
JobHandle ScheduleParallelFor(int count, int batchSize, RangeWork work, const JobHandle& after = {});

/// Done when all of them are.
JobHandle Combine(std::span<const JobHandle> jobs);

/// Blocks until no job is left.
void CompleteAll();

} // namespace Jobs

/// A job with a result, which the main thread polls. Dropping it asks the work to give up.
template<class T>
class Task {
public:
    /// The work may watch the flag and return early.
    using Work = std::function<T(const std::atomic<bool>& cancelled)>;

    explicit Task(Work work) : state(std::make_shared<State>()) {
        job = Jobs::Schedule(
            [state = state, work = std::move(work)] { state->result = work(state->cancelled); });
    }
    Task(Task&&) = default;
    Task& operator=(Task&& other) noexcept {
        std::swap(state, other.state);
        std::swap(job, other.job);
        return *this;
    }
    ~Task() { Cancel(); }

    bool IsDone() const { return job.IsDone(); }

    void Cancel() {
        if (state)
            state->cancelled = true;
    }

    /// Blocks until the work is done, and throws what it threw.
    T& Result() {
        job.Complete();
        return *state->result;
    }

private:
    struct State {
        std::atomic<bool> cancelled = false;
        std::optional<T> result;
    };

    std::shared_ptr<State> state;
    JobHandle job;
};

} // namespace Engine
