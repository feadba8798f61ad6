#pragma once

#include "engine/graphics/Gizmos.h"

#include <utility>
#include <vector>

namespace Marovane {

/// Saves and restores the state of debug drawing. When it goes, it undoes the pushes that are left.
class GizmosStack {
public:
    GizmosStack() = default;
    GizmosStack(const GizmosStack&) = delete;
    GizmosStack& operator=(const GizmosStack&) = delete;

    ~GizmosStack() {
        while (!saved.empty())
            Pop();
    }

    void Push(Color color, const Mat4& matrix) {
        saved.push_back(std::exchange(Gizmos::Current(), {color, matrix}));
    }
    void Push(Color color) { Push(color, Gizmos::Current().matrix); }
    void Push(const Mat4& matrix) { Push(Gizmos::Current().color, matrix); }

    /// Does nothing when nothing is pushed.
    void Pop() {
        if (saved.empty())
            return;

        Gizmos::Current() = saved.back();
        saved.pop_back();
    }

private:
    std::vector<Gizmos> saved;
};

} // namespace Marovane
