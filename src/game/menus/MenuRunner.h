#pragma once

#include "game/core/fsm/FSMMachine.h"
#include "game/core/injection/Inject.h"
#include "game/core/messaging/Waitable.h"

namespace Marovane::Menus {

/// The running side of one menu.
class IRunner {
public:
    virtual ~IRunner() = default;

    virtual void Update(float delta) = 0;

    /// Leaves the menu where it stands, without finishing its wait.
    virtual void Stop() = 0;
};

/// A state that listens to its screen. Its listeners go quiet when it is destroyed.
class MenuState : public IFSMState, public Trackable {};

/// A state that is nothing but what it does on entry and on exit.
class ActionState final : public IFSMState {
public:
    explicit ActionState(
        std::function<void()> onEnter, std::function<void()> onExit = [] {})
        : onEnter(std::move(onEnter)), onExit(std::move(onExit)) {}

    void Enter() override { onEnter(); }
    void Exit() override { onExit(); }

private:
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

/// A menu's machine, which is built once, and the wait of its latest opening.
template<class Result = void>
class MenuRunner : public IRunner, public Trackable {
public:
    MenuRunner(const MenuRunner&) = delete;
    MenuRunner& operator=(const MenuRunner&) = delete;

    void Update(float delta) final { fsm->Update(delta); }
    void Stop() final { fsm->Disable(); }

protected:
    explicit MenuRunner(bool isDoneWhenCancelled) : isDoneWhenCancelled(isDoneWhenCancelled) {}

    /// Ends an earlier opening before the next one is described, since its states tidy up as they are left.
    void CancelOpening() {
        if (waitable && !waitable->IsDone())
            waitable->Cancel();

        Stop();
    }

    WaitablePtr<Result> Open() {
        waitable = std::make_shared<Waitable<Result>>(isDoneWhenCancelled);
        fsm->Enable();
        return waitable;
    }

    FSMMachinePtr fsm;
    std::shared_ptr<Waitable<Result>> waitable;

private:
    bool isDoneWhenCancelled;
};

/// Every machine of a menu starts from its default state whenever it is enabled.
inline FSMMachinePtr FinishMachine(FSMMachine::Builder& builder, bool debug) {
    return builder.Finish(true, true, debug);
}

} // namespace Marovane::Menus
