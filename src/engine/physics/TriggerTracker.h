#pragma once

#include "engine/base/Handle.h"

#include <span>
#include <vector>

namespace Engine {

class Collider;
class ITriggerListener;

/// Remembers what is inside each trigger from one fixed step to the next, and tells its listeners.
/// A step first observes every trigger and only then notifies, so listeners may change anything.
class TriggerTracker {
public:
    static bool IsListenedTo(const Collider& trigger);

    void Observe(Collider& trigger, std::span<Collider* const> inside);
    void Notify();

private:
    struct Visit {
        Handle<Collider> trigger;
        Handle<Collider> visitor;

        bool operator==(const Visit&) const = default;
    };

    std::vector<Visit> previous;
    std::vector<Visit> current;
    std::vector<ITriggerListener*> listeners;
};

} // namespace Engine
