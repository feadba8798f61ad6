#include "game/input/polled/PaintTouchFSM.h"

#include "engine/input/InputSystem.h"
#include "engine/os/Window.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::InputManagement {
namespace {

using Callbacks = PaintTouchFSM::Callbacks;

constexpr float strokeStartTravel = 18.0f; // Pixels.
constexpr float strokeStartHold = 0.07f;   // Game seconds: the time that a second finger has to join.
constexpr float pinchScale = 50.0f;

std::span<const Finger> Fingers() {
    return InputSystem::Get().GetTouchscreen().ActiveFingers();
}

/// The touch in the first slot, or null.
const TouchState* PrimaryFinger() {
    const auto fingers = Fingers();
    return !fingers.empty() && fingers.front().index == 0 ? &fingers.front().touch : nullptr;
}

bool AnyTouch() {
    return !Fingers().empty();
}

bool NotAnyTouch() {
    return !AnyTouch();
}

bool MultiTouch() {
    return Fingers().size() > 1;
}

bool PrimaryTap() {
    return PrimaryFinger() && PrimaryFinger()->isTap;
}

/// Waits for the gesture to declare itself.
class PrimaryTouchFSMState final : public IFSMState {
public:
    void Enter() override { delay = Stopwatch::Create(); }

    bool PrimaryOnlyTouch() const {
        const TouchState* touch = PrimaryFinger();
        if (!touch || MultiTouch())
            return false;
        return glm::distance(touch->position, touch->startPosition) >= strokeStartTravel ||
               delay.Elapsed() > strokeStartHold;
    }

private:
    Stopwatch delay = Stopwatch::Create();
};

class DrawTouchFSMState final : public IFSMState {
public:
    explicit DrawTouchFSMState(Callbacks callbacks) : callbacks(std::move(callbacks)) {}

    void Enter() override { isFirstUpdate = true; }
    void Exit() override { callbacks.changeIsDrawPressed(false); }

    void Update(float) override {
        const TouchState* touch = PrimaryFinger();
        if (!touch)
            return;

        // A cancelled touch lifts the brush at once, where it was last drawn: the window may have changed size
        // under it, and its place on the screen would then lie over some other part of the canvas.
        if (touch->phase == TouchPhase::Canceled)
            return callbacks.changeIsDrawPressed(false);

        // The stroke starts where the finger came down, not where it was recognised.
        callbacks.changeDrawPosition(isFirstUpdate ? touch->startPosition : touch->position);
        callbacks.changeIsDrawPressed(true);
        isFirstUpdate = false;
    }

private:
    Callbacks callbacks;
    bool isFirstUpdate = false;
};

/// Lasts for the one update in which the lifted finger is still listed.
class TapFSMState final : public IFSMState {
public:
    explicit TapFSMState(Callbacks callbacks) : callbacks(std::move(callbacks)) {}

    void Enter() override {
        callbacks.changeIsDrawPressed(true);
        callbacks.changeDrawPosition(PrimaryFinger()->position);
    }

    void Exit() override { callbacks.changeIsDrawPressed(false); }

private:
    Callbacks callbacks;
};

class ChangeSizeFSMState final : public IFSMState {
public:
    explicit ChangeSizeFSMState(Callbacks callbacks) : callbacks(std::move(callbacks)) {}

    void Enter() override {
        callbacks.setIsPinching(true);

        const auto fingers = Fingers();
        firstIndex = fingers[0].index;
        secondIndex = fingers[1].index;
        distance = glm::distance(fingers[0].touch.position, fingers[1].touch.position);
    }

    void Exit() override {
        callbacks.setIsPinching(false);
        callbacks.changeSize(0.0f);
    }

    void Update(float) override {
        const auto fingers = Fingers();
        if (fingers.size() < 2 || fingers[0].index != firstIndex || fingers[1].index != secondIndex) {
            callbacks.changeSize(0.0f);
            return;
        }

        const Vec2 first = fingers[0].touch.position;
        const Vec2 second = fingers[1].touch.position;
        const float newDistance = glm::distance(first, second);

        callbacks.changeSize((newDistance - distance) * pinchScale / static_cast<float>(Window::Size().x));
        callbacks.changeDrawPosition((first + second) / 2.0f);
        distance = newDistance;
    }

private:
    Callbacks callbacks;
    int firstIndex = 0;
    int secondIndex = 0;
    float distance = 0.0f;
};

} // namespace

PaintTouchFSM::PaintTouchFSM(const Callbacks& callbacks) {
    auto builder = FSMMachine::Build();
    const auto idle = builder.AddState<EmptyFSMState>();
    const auto undecided = builder.AddState<PrimaryTouchFSMState>();
    const auto draw = builder.AddState<DrawTouchFSMState>(callbacks);
    const auto tap = builder.AddState<TapFSMState>(callbacks);
    const auto changeSize = builder.AddState<ChangeSizeFSMState>(callbacks);

    builder.AddTransition(PrimaryTap, idle, tap);
    builder.AddTransition(AnyTouch, idle, undecided);
    builder.AddTransition(PrimaryTap, undecided, tap);
    builder.AddTransition([undecided] { return undecided->PrimaryOnlyTouch(); }, undecided, draw);
    builder.AddTransition(MultiTouch, undecided, changeSize);
    builder.AddTransition(NotAnyTouch, idle);

    fsm = builder.Finish(/*resetOnEnable=*/true, /*treatRedundantEnableAsReset=*/true);
}

} // namespace Marovane::InputManagement
