#pragma once

#include "engine/base/Folders.h"

namespace Engine {

/// tests/data: scenes and assets that only tests and playthroughs use.
inline Path TestDataFolder() {
    return Folders::Data().parent_path() / "tests" / "data";
}

} // namespace Engine
