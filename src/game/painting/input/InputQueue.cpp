/*
 * Consuming an input advances an index instead of shifting the vector. Taking the last one resets
 * both, so the storage is used again from its start.
 */
#include "game/painting/input/InputQueue.h"

#include <stdexcept>

namespace Marovane::Painting {

PaintInput InputQueue::Current() const {
    return oldest < inputs.size() ? inputs[oldest] : PaintInput{};
}

void InputQueue::ConsumeCurrent() {
    if (!HasCurrent())
        throw std::logic_error("The paint input queue is empty");

    ++oldest;
    if (!HasCurrent())
        Clear();
}

void InputQueue::Clear() {
    inputs.clear();
    oldest = 0;
}

void LastInput::AddNext(const PaintInput& input) {
    latest = input;
    hasLatest = true;
    queue.AddNext(input);
}

} // namespace Marovane::Painting
