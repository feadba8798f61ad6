#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

// What a routine can `co_await`. Every wait gives up the rest of the step, even one that is already over.

struct NextFrame {};
struct NextFixedStep {};
struct EndOfFrame {};

struct WaitSeconds {
    float seconds = 0.0f; ///< Of game time.
};

struct WaitRealSeconds {
    float seconds = 0.0f;
};

/// Asked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};

/// A shared_ptr to one of these is kept alive and asked once a frame, from the next frame on.
template<class T>
concept WaitObject = requires(T& wait) {
    { wait.KeepWaiting() } -> std::convertible_to<bool>;
};

struct RunningRoutine;

/// Names a started routine without owning it. Awaiting it waits for that routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    /// Runs the routine's destructors: at once or, if it is in the middle of a step, when that step ends.
    /// Harmless on an empty handle and on a routine that has ended.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A coroutine that is stepped by the frame loop. It does nothing until it is started or awaited.
///
/// Awaiting a Routine runs it as a child: it begins at once, stops with its parent, and its exception reaches
/// the parent. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine();

    /// The awaiter of a child.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine parent);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(NextFixedStep);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitRealSeconds wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(RoutineHandle other);
    Routine await_transform(Routine child) { return child; }

    /// An empty pointer waits one frame.
    template<WaitObject Wait>
    std::suspend_always await_transform(std::shared_ptr<Wait> wait) {
        return await_transform(WaitUntil{[wait = std::move(wait)] { return !wait || !wait->KeepWaiting(); }});
    }

private:
    friend class Routine;
    friend struct RunningRoutine;

    RunningRoutine* running = nullptr;
    Coroutine parent;
    std::exception_ptr exception;
};

/// The scheduler. Components start theirs with Component::StartCoroutine.
namespace Routines {

enum class Pass { Frame, FixedStep, EndOfFrame };

/// Runs the first step at once. The routine never takes another step once its host is destroyed.
/// An exception is logged and ends that routine alone.
RoutineHandle Start(const Trackable& host, Routine routine);

void StopAllOf(const Trackable& host);
void StopAll();

/// For the frame loop: resumes, in the order they were started, the routines whose wait is over.
void Step(Pass pass);

} // namespace Routines

} // namespace Engine
