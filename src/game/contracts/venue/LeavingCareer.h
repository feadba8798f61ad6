#pragma once

#include "engine/base/LiveCount.h"

namespace Marovane {

/// Exists from the moment the player chooses to leave a career, through its last save and the way to the title,
/// until the title stands or the leaving has failed. Nothing new should open over a game that is going.
class LeavingCareer final : public LiveCount<LeavingCareer> {
public:
    LeavingCareer() = default;

    static bool IsUnderway() { return IsAnyAlive(); }
};

} // namespace Marovane
