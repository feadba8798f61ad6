#pragma once

#include "game/painting/stamping/ICanvasStamper.h"

#include <queue>

namespace Marovane::Painting {

/// Hands out ready-made stamps. Moving to one that is not valid answers false.
class PushableCanvasStamper final : public ICanvasStamper {
public:
    void Add(const CanvasStamp& stamp, bool hasContinuation) { stamps.push({stamp, hasContinuation}); }
    bool Any() const { return !stamps.empty(); }

    /// What the current stamp was added with.
    bool HasContinuation() const { return current.hasContinuation; }

    bool MoveNext(const ICanvas&) override {
        if (stamps.empty())
            return false;

        previous = current.stamp;
        current = stamps.front();
        stamps.pop();
        return current.stamp.isValid;
    }

    const CanvasStamp& Current() const override { return current.stamp; }
    const CanvasStamp& Previous() const override { return previous; }

private:
    struct Entry {
        CanvasStamp stamp;
        bool hasContinuation = false;
    };

    std::queue<Entry> stamps;
    Entry current;
    CanvasStamp previous;
};

} // namespace Marovane::Painting
