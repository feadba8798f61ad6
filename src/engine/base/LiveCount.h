#pragma once

#include "engine/base/Global.h"

namespace Engine {

/// For a kind of thing that lasts a while and that others ask about as a whole, as a sale not yet settled: each
/// object counts itself in this run of the game while it lives. `Kind` is the class that derives from it.
template<class Kind>
class LiveCount {
public:
    LiveCount(const LiveCount&) = delete;
    LiveCount& operator=(const LiveCount&) = delete;

protected:
    LiveCount() { ++Global<Tally>().count; }
    ~LiveCount() {
        if (Tally* tally = FindGlobal<Tally>())
            --tally->count;
    }

    /// Whether any of the kind lives now.
    static bool IsAnyAlive() { return Global<Tally>().count > 0; }

private:
    struct Tally {
        int count = 0;
    };
};

} // namespace Engine
