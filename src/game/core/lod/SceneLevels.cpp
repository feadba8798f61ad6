/*
 * Runs the level changes of one additive scene as a queue. SetLevel appends a level,
 * RunPendingChanges starts the next one when none is under way, and the callbacks of loading and
 * unloading call it again as they finish. They hold a shared pointer to the object, which must
 * therefore be owned by one.
 */
#include "game/core/lod/SceneLevels.h"

#include "engine/base/Global.h"

namespace Marovane {

namespace {

struct Arrivals {
    Event<Scene&> arrived;
};

} // namespace

Event<Scene&>& SceneLevels::OnArrived() {
    return Global<Arrivals>().arrived;
}

void SceneLevels::SetLevel(int level) {
    pending.push_back(level);
    RunPendingChanges();
}

void SceneLevels::SetMain(bool main) {
    isMain = main;
    if (isMain && active)
        Scenes::SetActive(*active);
}

void SceneLevels::RunPendingChanges() {
    // A change that ends at once, such as an unload with nothing loaded, leaves isChanging false
    // and the loop goes on; one that has to wait sets it and ends the loop.
    while (!isChanging && !pending.empty()) {
        const int level = pending.front();
        pending.pop_front();

        if (level < 0)
            Replace(nullptr);
        else if (levels.empty())
            Log::Error("There is no scene to load at any level of detail");
        else
            BeginLoad(std::min(level, static_cast<int>(levels.size()) - 1));
    }
}

void SceneLevels::BeginLoad(int level) {
    isChanging = true;
    isReading = true;

    const auto load = Scenes::LoadAsync(levels[level].Key(), LoadMode::Additive);
    load->onLoaded.Add([self = shared_from_this()] { self->isReading = false; });
    load->onCompleted.Add([self = shared_from_this(), &load = *load] {
        self->isReading = false;
        self->isChanging = false;

        // The engine has logged a failure, and the version that is loaded stays.
        if (!load.HasFailed()) {
            OnArrived().Raise(*load.Result());
            self->Replace(load.Result());
        }
        // If Replace has begun to unload an old scene, isChanging is true again and this does
        // nothing; EndChange then resumes the queue.
        self->RunPendingChanges();
    });
}

void SceneLevels::Replace(Scene* next) {
    const Handle<Scene> previous = std::exchange(active, next);
    // Passes the same flag again so that a main scene's new version becomes the active scene
    // before the old one starts to unload.
    SetMain(isMain);
    if (!previous)
        return;

    isChanging = true;
    Scenes::UnloadAsync(*previous)->onCompleted.Add([self = shared_from_this()] { self->EndChange(); });
}

void SceneLevels::EndChange() {
    isChanging = false;
    RunPendingChanges();
}

} // namespace Marovane
