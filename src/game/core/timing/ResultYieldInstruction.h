#pragma once

#include <memory>
#include <utility>

namespace Marovane {

/// Something that a routine can `co_await` through a shared pointer. Even one that is already over gives
/// up the rest of the frame.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;

    /// Asked once a frame.
    virtual bool KeepWaiting() = 0;
};

/// A wait that carries its outcome to the routine. The subclass calls Finish when the outcome is known.
template<class T>
class ResultYieldInstruction : public YieldInstruction {
public:
    bool KeepWaiting() override { return waiting; }

    /// `T{}` until it is finished.
    const T& Result() const { return result; }

protected:
    ResultYieldInstruction() = default;

    /// A second call replaces the result.
    void Finish(T value) {
        result = std::move(value);
        waiting = false;
    }

private:
    T result{};
    bool waiting = true;
};

template<class T>
using ResultWaitPtr = std::shared_ptr<ResultYieldInstruction<T>>;

/// A wait that is over from the start.
template<class T>
class ConstYieldInstruction final : public ResultYieldInstruction<T> {
public:
    explicit ConstYieldInstruction(T result) { this->Finish(std::move(result)); }
};

} // namespace Marovane
