#pragma once

#include <memory>

namespace Marovane {

template<class Reply = void>
class IWaitable;

/// An outcome that is polled once a frame. It is pending until IsDone; it then succeeded unless
/// IsCancelled. The side that completes it and the side that polls it share it.
template<>
class IWaitable<void> {
public:
    virtual ~IWaitable() = default;

    virtual bool IsCancelled() const = 0;
    virtual bool IsDone() const = 0;
    virtual void Cancel() = 0;

    /// For the answering side, when it can no longer finish: ends the wait, as cancelled, if that is
    /// possible.
    virtual void Abandon() { Cancel(); }

    bool IsSuccessful() const { return IsDone() && !IsCancelled(); }

    /// Lets a routine `co_await` the pointer.
    bool KeepWaiting() const { return !IsDone(); }
};

/// An outcome that carries data.
template<class Reply>
class IWaitable : public IWaitable<void> {
public:
    /// The data so far: zero until some has been stored.
    virtual Reply Resolve() = 0;
};

template<class Reply = void>
using WaitablePtr = std::shared_ptr<IWaitable<Reply>>;

} // namespace Marovane
