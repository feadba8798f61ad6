#pragma once

#include "engine/base/Global.h"

namespace Marovane {

/// Exists from the moment the player chooses to leave a career, through its last save and the way to the title,
/// until the title stands or the leaving has failed. Nothing new should open over a game that is going.
class LeavingCareer {
public:
    LeavingCareer() { ++Global<Tally>().count; }
    LeavingCareer(const LeavingCareer&) = delete;
    LeavingCareer& operator=(const LeavingCareer&) = delete;

    ~LeavingCareer() {
        if (Tally* tally = FindGlobal<Tally>())
            --tally->count;
    }

    static bool IsUnderway() { return Global<Tally>().count > 0; }

private:
    struct Tally {
        int count = 0;
    };
};

} // namespace Marovane
