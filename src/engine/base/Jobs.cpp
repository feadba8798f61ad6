#include "engine/base/Jobs.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

// One lock guards the whole graph of jobs: they are few and long, so it is never contended.
std::mutex graphMutex;
std::condition_variable jobEnded;
int unfinishedJobs = 0;

tbb::task_arena& Workers() {
    static tbb::task_arena arena;
    return arena;
}

} // namespace

struct Job : std::enable_shared_from_this<Job> {
    static JobHandle Start(std::function<void()> work, std::span<const JobHandle> after) {
        const auto job = std::make_shared<Job>();
        job->work = std::move(work);

        const std::scoped_lock lock(graphMutex);
        ++unfinishedJobs;
        for (const JobHandle& earlier : after) {
            if (earlier.job)
                job->Follow(*earlier.job);
        }
        job->EnqueueIfFree();
        return JobHandle(job);
    }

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
            Workers().enqueue([job = shared_from_this()] { job->Run(); });
    }

    void Run() {
        try {
            if (!error)
                work();
        } catch (...) {
            error = std::current_exception();
        }
        work = nullptr;

        const std::scoped_lock lock(graphMutex);
        done = true;
        for (const auto& follower : std::exchange(followers, {})) {
            --follower->waitingFor;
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
    std::atomic<bool> done = false;
};

bool JobHandle::IsDone() const {
    return !job || job->done;
}

void JobHandle::Complete() const {
    std::unique_lock lock(graphMutex);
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
    if (count <= batchSize)
        return work(0, count);

    const tbb::blocked_range<int> all(0, count, std::max(batchSize, 1));
    tbb::parallel_for(all, [&](const tbb::blocked_range<int>& range) { work(range.begin(), range.end()); });
}

JobHandle Jobs::Schedule(std::function<void()> work, const JobHandle& after) {
    return Job::Start(std::move(work), {&after, 1});
}

JobHandle Jobs::ScheduleParallelFor(int count, int batchSize, RangeWork work, const JobHandle& after) {
    return Schedule([=, work = std::move(work)] { ParallelFor(count, batchSize, work); }, after);
}

JobHandle Jobs::Combine(std::span<const JobHandle> jobs) {
    return Job::Start([] {}, jobs);
}

void Jobs::CompleteAll() {
    std::unique_lock lock(graphMutex);
    jobEnded.wait(lock, [] { return unfinishedJobs == 0; });
}

} // namespace Engine
