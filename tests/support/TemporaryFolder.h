#pragma once

#include "engine/base/FileSystem.h"
#include "engine/base/Random.h"

namespace Engine {

/// An empty folder on the real disk, which goes with all that is in it when this does.
struct TemporaryFolder {
    TemporaryFolder() { std::filesystem::create_directory(path); }
    ~TemporaryFolder() { std::ignore = DiskFiles().RemoveAll(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path path = std::filesystem::temp_directory_path() / ("marovane-" + NewGuid());
};

} // namespace Engine
