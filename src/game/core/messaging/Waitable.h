#pragma once

#include "game/core/ValueReference.h"
#include "game/core/messaging/IWaitable.h"

#include <utility>

namespace Marovane {

/// The flags that both forms of Waitable share.
template<class T>
class WaitableBase : public IWaitable<T> {
public:
    explicit WaitableBase(ValueReference<bool> isDoneWhenCancelled = false)
        : isDoneWhenCancelled(isDoneWhenCancelled) {}

    bool IsCancelled() const override { return isCancelled; }
    bool IsDone() const override { return isDone; }

    /// Raises no event: the owner notices by reading IsCancelled.
    void Cancel() override {
        if (isShared)
            return;

        isCancelled = true;
        isDone = isDone || isDoneWhenCancelled;
    }

    void Abandon() override {
        isCancelled = isCancelled || !isDone;
        isDone = true;
    }

protected:
    /// A finished instance for many holders, none of whom can change what the others read.
    template<class Derived>
    static std::shared_ptr<Derived> MakeShared(bool isCancelled) {
        auto waitable = std::make_shared<Derived>();
        WaitableBase& flags = *waitable;
        flags.isDone = true;
        flags.isCancelled = isCancelled;
        flags.isShared = true;
        return waitable;
    }

    bool isDone = false;
    bool isShared = false;

private:
    bool isCancelled = false;
    bool isDoneWhenCancelled;
};

/// The outcome of something that is not a message, such as a menu. A cancel leaves it pending until
/// Finish, unless it was made with isDoneWhenCancelled.
template<class T = void>
class Waitable : public WaitableBase<T> {
public:
    using WaitableBase<T>::WaitableBase;

    /// The shared answer for something that cannot even start.
    static std::shared_ptr<Waitable> Cancelled() {
        static const auto cancelled = WaitableBase<T>::template MakeShared<Waitable>(true);
        return cancelled;
    }

    void Finish(T value) {
        if (this->isShared)
            return;

        result = std::move(value);
        this->isDone = true;
    }

    T Resolve() override { return result; }

private:
    T result{};
};

template<>
class Waitable<void> : public WaitableBase<void> {
public:
    using WaitableBase::WaitableBase;

    /// The shared answer for something that cannot even start.
    static std::shared_ptr<Waitable> Cancelled() {
        static const auto cancelled = MakeShared<Waitable>(true);
        return cancelled;
    }

    /// The shared answer for something that completed at once.
    static std::shared_ptr<Waitable> Done() {
        static const auto done = MakeShared<Waitable>(false);
        return done;
    }

    void Finish() { isDone = true; }
};

} // namespace Marovane
