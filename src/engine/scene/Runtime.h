#pragma once

namespace Engine {

/// One run of the engine, of which there is one at a time. It registers the scene library's types and mounts
/// data/. When it ends, so do the scenes, then the routines and jobs, then every Global.
class Runtime {
public:
    /// Throws when there is no data folder.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
};

} // namespace Engine
