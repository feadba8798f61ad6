/*
 * Keeps the flag for an unreadable options file in one global, so the static accessors need no
 * OptionsFileReading object to share it.
 */
#include "game/saving/options/OptionsFileReading.h"

#include "engine/base/Global.h"

namespace Marovane::Saving {

namespace {

struct UnreadNotice {
    bool isToBeTold = false;
};

} // namespace

bool OptionsFileReading::IsToBeTold() {
    return Global<UnreadNotice>().isToBeTold;
}

void OptionsFileReading::MarkToBeTold(bool toBeTold) {
    Global<UnreadNotice>().isToBeTold = toBeTold;
}

} // namespace Marovane::Saving
