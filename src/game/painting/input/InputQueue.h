#pragma once

#include "game/painting/input/PaintInput.h"

#include <vector>

namespace Marovane::Painting {

/// Inputs in the order in which they were added. It is drained every frame, and then allocates nothing.
class InputQueue final : public IPaintInputQueue, public IEnqueueableInputQueue {
public:
    void AddNext(const PaintInput& input) override { inputs.push_back(input); }
    bool HasCurrent() override { return oldest < inputs.size(); }

    /// The zero input when the queue is empty.
    PaintInput Current() const override;
    void ConsumeCurrent() override;

    void Clear();

private:
    std::vector<PaintInput> inputs;
    std::size_t oldest = 0;
};

/// Passes inputs on and remembers the latest, which is where the brush cursor belongs.
class LastInput final : public IEnqueueableInputQueue {
public:
    explicit LastInput(IEnqueueableInputQueue& queue) : queue(queue) {}

    void AddNext(const PaintInput& input) override;

    bool HasLatest() const { return hasLatest; }
    const PaintInput& Latest() const { return latest; }

private:
    IEnqueueableInputQueue& queue;
    PaintInput latest;
    bool hasLatest = false;
};

} // namespace Marovane::Painting
