/*
 * Runs work on background threads and keeps the order between jobs that depend on one another.
 * Start links a new job to the unfinished ones before it, and the job is queued once it waits for
 * none. Run does the work outside the graph's lock, then takes it to mark the job done, free its
 * followers and wake waiters. An exception passes on to the followers, which then skip their work,
 * and Complete throws it to the caller.
 */
#include "engine/base/Jobs.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
#define MAROVANE_OWN_WORKERS 1
#endif

namespace Engine {
namespace {

// One lock guards the whole graph of jobs: they are few and long, so it is never contended.
std::mutex graphMutex;
// Signalled at the end of each job, whichever it is, so waiters must test their own condition
// again.
std::condition_variable jobEnded;
// Guarded by graphMutex. Counts jobs from Start to the end of Run, so those still waiting for
// others are included.
int unfinishedJobs = 0;

#if MAROVANE_OWN_WORKERS

/// oneTBB is not built with the thread sanitizer, which cannot see how it hands work from one thread to another
/// and would take every job for a race. So under that sanitizer the workers are threads of our own, which hand
/// work over through a mutex that it sees.
class OwnWorkers {
public:
    OwnWorkers() {
        // Leaves one thread for the caller, yet always makes a worker: hardware_concurrency may
        // answer 0, which gives 1, while 8 gives 7.
        const unsigned count = std::max(2u, std::thread::hardware_concurrency()) - 1;
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    void Enqueue(std::function<void()> task) {
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        changed.notify_all();
    }

    /// Runs what is waiting on the calling thread, too, until the range is done.
    void ParallelFor(int count, int batchSize, const Jobs::RangeWork& work) {
        // A few ranges for each thread, however small the batches.
        const int most = 4 * (static_cast<int>(threads.size()) + 1);
        // With 7 workers there are at most 32 ranges: 1000 items in batches of 1 become batches of
        // 32.
        batchSize = std::max(batchSize, (count + most - 1) / most);

        int left = 0;
        std::exception_ptr error;
        const auto runRange = [&](int begin) {
            try {
                work(begin, std::min(begin + batchSize, count));
            } catch (...) {
                // Only the first error is kept. The other ranges still run.
                const std::scoped_lock lock(mutex);
                if (!error)
                    error = std::current_exception();
            }
            {
                // Reached after an exception too; otherwise the caller would wait for this range
                // for ever.
                const std::scoped_lock lock(mutex);
                --left;
            }
            changed.notify_all();
        };

        {
            const std::scoped_lock lock(mutex);
            for (int begin = 0; begin < count; begin += batchSize) {
                ++left;
                tasks.push_back([=] { runRange(begin); });
            }
        }
        changed.notify_all();

        std::unique_lock lock(mutex);
        // The queued ranges refer to variables of this call, so it must not return or throw until
        // all of them have ended.
        while (left > 0) {
            if (tasks.empty()) {
                changed.wait(lock);
                continue;
            }
            // This may be a task of some other caller. Running it here lets a ParallelFor inside a
            // job advance even when every worker is busy.
            const std::function<void()> task = Take();
            lock.unlock();
            task();
            lock.lock();
        }
        if (error)
            std::rethrow_exception(error);
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Answers false only once a stop is requested and the queue is empty, so queued tasks
        // still run before the thread ends.
        while (changed.wait(lock, stop, [this] { return !tasks.empty(); })) {
            const std::function<void()> task = Take();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    // The caller must hold the mutex and have seen that the queue is not empty.
    std::function<void()> Take() {
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }

    std::mutex mutex;
    // Tells both of new tasks and of finished ranges. It needs notify_all, as a single wake-up
    // could reach a thread that waits for the other.
    std::condition_variable_any changed;
    std::deque<std::function<void()>> tasks;
    std::vector<std::jthread> threads; ///< Last, so that they end first.
};

OwnWorkers& Workers() {
    static OwnWorkers workers;
    return workers;
}

void Enqueue(std::function<void()> task) {
    Workers().Enqueue(std::move(task));
}

#else

tbb::task_arena& Workers() {
    static tbb::task_arena arena;
    return arena;
}

void Enqueue(std::function<void()> task) {
    Workers().enqueue(std::move(task));
}

#endif

} // namespace

// The queued task and the followers list of an earlier job share ownership, so a job runs even if
// its handle is dropped.
struct Job : std::enable_shared_from_this<Job> {
    static JobHandle Start(std::function<void()> work, std::span<const JobHandle> after) {
        const auto job = std::make_shared<Job>();
        job->work = std::move(work);

        // Held until the job is linked and perhaps queued, so that no earlier job can end between
        // the test of its done flag and the entry in its followers.
        const std::scoped_lock lock(graphMutex);
        ++unfinishedJobs;
        for (const JobHandle& earlier : after) {
            if (earlier.job)
                job->Follow(*earlier.job);
        }
        job->EnqueueIfFree();
        return JobHandle(job);
    }

    // Call with graphMutex held. An earlier job that has ended only hands over its error, and the
    // first error found stays.
    void Follow(Job& earlier) {
        if (!earlier.done) {
            ++waitingFor;
            earlier.followers.push_back(shared_from_this());
        } else if (!error) {
            error = earlier.error;
        }
    }

    void EnqueueIfFree() {
        if (waitingFor == 0)
            Enqueue([job = shared_from_this()] { job->Run(); });
    }

    void Run() {
        try {
            if (!error)
                work();
        } catch (...) {
            error = std::current_exception();
        }
        // Frees what the work captured before the job counts as done, and outside the lock, as
        // destructors may run here.
        work = nullptr;

        const std::scoped_lock lock(graphMutex);
        done = true;
        for (const auto& follower : std::exchange(followers, {})) {
            --follower->waitingFor;
            // As this job is already done, this only passes on the error and adds nothing to
            // followers.
            follower->Follow(*this);
            follower->EnqueueIfFree();
        }
        --unfinishedJobs;
        jobEnded.notify_all();
    }

    std::function<void()> work;
    std::vector<std::shared_ptr<Job>> followers;
    std::exception_ptr error;
    int waitingFor = 0;
    // Atomic, so that IsDone and Error need no lock. It is set after the last write to error, so
    // whoever sees it true may read the error.
    std::atomic<bool> done = false;
};

bool JobHandle::IsDone() const {
    return !job || job->done;
}

void JobHandle::Complete() const {
    std::unique_lock lock(graphMutex);
    // The waiting thread runs no jobs meanwhile. An empty handle is done at once.
    jobEnded.wait(lock, [this] { return IsDone(); });
    lock.unlock();

    if (const std::exception_ptr error = Error())
        std::rethrow_exception(error);
}

std::exception_ptr JobHandle::Error() const {
    return job && job->done ? job->error : nullptr;
}

void Jobs::ParallelFor(int count, int batchSize, const RangeWork& work) {
    if (count <= 0)
        return;
    // A single batch runs on the calling thread, without the cost of handing it over.
    if (count <= batchSize)
        return work(0, count);

#if MAROVANE_OWN_WORKERS
    Workers().ParallelFor(count, std::max(batchSize, 1), work);
#else
    const tbb::blocked_range<int> all(0, count, std::max(batchSize, 1));
    tbb::parallel_for(all, [&](const tbb::blocked_range<int>& range) { work(range.begin(), range.end()); });
#endif
}

JobHandle Jobs::Schedule(std::function<void()> work, const JobHandle& after) {
    return Job::Start(std::move(work), {&after, 1});
}

JobHandle Jobs::ScheduleParallelFor(int count, int batchSize, RangeWork work, const JobHandle& after) {
    // The job owns its copy of the work and ends only when the whole range has, so a follower sees
    // all of it finished.
    return Schedule([=, work = std::move(work)] { ParallelFor(count, batchSize, work); }, after);
}

JobHandle Jobs::Combine(std::span<const JobHandle> jobs) {
    // An empty job that ends after all the given ones and carries the first error it met.
    return Job::Start([] {}, jobs);
}

void Jobs::CompleteAll() {
    std::unique_lock lock(graphMutex);
    // Waits also for jobs scheduled in the meantime, and throws none of their errors.
    jobEnded.wait(lock, [] { return unfinishedJobs == 0; });
}

} // namespace Engine
