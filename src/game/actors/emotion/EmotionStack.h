#pragma once

#include "game/contracts/emotion/ActorEmotion.h"

#include <vector>

namespace Marovane::Actors {

/// The emotions asked of one actor. The highest priority shows, and among equals the newest.
class EmotionStack {
public:
    struct Request {
        EmotionId emotion;
        EmotionSource source;

        bool operator==(const Request&) const = default;
    };

    /// `fallback` shows while nothing is asked.
    explicit EmotionStack(Request fallback) : fallback(fallback), current(fallback) {}

    /// Each answers whether it changed the top.
    bool Push(Request request);
    bool Pop(Request request);

    Request Peek() const { return stack.empty() ? fallback : stack.back(); }

    /// The top as of the last Flush.
    Request Current() const { return current; }
    bool HasChanged() const { return Peek() != current; }
    void Flush() { current = Peek(); }

private:
    std::vector<Request> stack; ///< Bottom first.
    Request fallback;
    Request current;
};

} // namespace Marovane::Actors
