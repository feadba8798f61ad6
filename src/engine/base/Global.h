#pragma once

namespace Engine {

/// When a process-wide object ends. Within one stage, the one made last ends first.
enum class GlobalLifetime {
    Game,   ///< After the scenes and routines, while assets can still be loaded.
    Assets, ///< The asset cache itself.
    Device, ///< After the assets, which may hold a device's resources.
};

/// Ends every Global of one stage. The Runtime calls this; nothing is left to static destruction.
void DestroyGlobals(GlobalLifetime stage);

namespace Detail {

void AddGlobal(GlobalLifetime stage, void (*destroy)());

template<class T>
inline T* globalInstance = nullptr;

template<class T>
[[gnu::noinline]] void MakeGlobal() {
    GlobalLifetime stage = GlobalLifetime::Game;
    if constexpr (requires { T::lifetime; })
        stage = T::lifetime;

    globalInstance<T> = new T();
    AddGlobal(stage, [] {
        delete globalInstance<T>;
        globalInstance<T> = nullptr;
    });
}

} // namespace Detail

/// The one T of this run of the game, made on first use, on the main thread. All process-wide state lives in
/// these and not in statics, so that every test, and every restart of a playthrough, begins afresh.
/// T may name its stage in `static constexpr GlobalLifetime lifetime`.
template<class T>
T& Global() {
    if (!Detail::globalInstance<T>) [[unlikely]]
        Detail::MakeGlobal<T>();
    return *Detail::globalInstance<T>;
}

/// The one T if it exists. For destructors, which must not bring it back.
template<class T>
T* FindGlobal() {
    return Detail::globalInstance<T>;
}

} // namespace Engine
