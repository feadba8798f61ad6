/*
 * Keeps the loaded scenes, the persistent scene and the queue of pending changes in one Global,
 * SceneList, which the functions of Scenes:: read and alter. Load and Unload act at once, while
 * LoadAsync and UnloadAsync queue a SceneChange that AdvanceChanges moves along until it is done.
 * Both ways end in the same Add and Unload. Unloaded scenes are handed to the ComponentScheduler
 * instead of being deleted on the spot, because callbacks may still be running.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

std::unique_ptr<Scene> MakeEmptyScene(std::string name) {
    // An empty scene does not go through Add, so it is woken here and raises no onLoaded.
    auto scene =
        std::make_unique<Scene>(std::move(name), std::make_unique<GameObject>("", TypeOf<Transform>()));
    scene->Wake();
    return scene;
}

Ref<SceneAsset> LoadSceneAsset(std::string_view name) {
    // The short name is tried first: "cave" loads "scenes/cave" if that exists, and is otherwise
    // taken as a full key.
    const std::string inFolder = fmt::format("scenes/{}", name);
    return Assets::Load<SceneAsset>(Assets::Exists(inFolder) ? inFolder : name);
}

} // namespace

struct SceneList {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    SceneList() { active = loaded.emplace_back(MakeEmptyScene("_init")).get(); }

    void Unload(Scene& scene) {
        // The former value is put back afterwards, so an unload nested in another's callbacks
        // leaves the flag true until the outer one is through.
        const bool wasUnloading = std::exchange(isUnloading, true);
        scene.DestroyObjects();
        isUnloading = wasUnloading;

        // Looked up only after the callbacks have run, since they may have changed the list or
        // unloaded this very scene.
        const auto found = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
        if (found == loaded.end())
            return;

        Global<ComponentScheduler>().Bury(std::move(*found));
        loaded.erase(found);
        // The active pointer must not outlive its scene: it moves to the oldest one loaded, or to
        // the persistent one when none is left.
        if (active == &scene)
            active = loaded.empty() ? persistent.get() : loaded.front().get();
    }

    void UnloadAll() {
        // The list is read afresh on each pass, so scenes that callbacks add or remove meanwhile
        // are accounted for. The newest goes first.
        while (!loaded.empty())
            Unload(*loaded.back());
    }

    Scene& Add(const SceneAsset& asset, LoadMode mode) {
        Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(asset.Name(), asset.Root().Clone()));
        // Listed and made active before Wake, so that objects created by the new components'
        // callbacks go into this scene. An additive load leaves the active scene alone.
        if (mode == LoadMode::Single)
            active = &scene;

        scene.Wake();
        onLoaded.RaiseGuarded(scene, mode);
        return scene;
    }

    std::shared_ptr<SceneChange> Begin(std::string name, LoadMode mode, bool mayActivate, Scene* toUnload) {
        SceneChange& change = *changes.emplace_back(std::make_shared<SceneChange>());
        change.name = std::move(name);
        change.mode = mode;
        change.mayActivate = mayActivate;
        change.scene = toUnload;
        return changes.back();
    }

    void Advance(SceneChange& change) {
        change.failed = !Log::Guard([&] { change.done = TryToFinish(change); });
        // A failed change counts as done too, so it is completed and dropped from the queue, not
        // tried again each frame.
        change.done |= change.failed;
        if (change.done)
            std::exchange(change.onCompleted, {}).RaiseGuarded();
    }

    bool TryToFinish(SceneChange& change) {
        if (change.name.empty()) {
            // The scene may have been unloaded in another way since the request, in which case
            // there is nothing left to do.
            if (change.scene)
                Unload(*change.scene);
            return true;
        }

        // Comes before any unloading, so that data which cannot be read leaves the present scenes
        // standing.
        const Ref<SceneAsset> asset = LoadSceneAsset(change.name);
        if (!std::exchange(change.loaded, true))
            std::exchange(change.onLoaded, {}).RaiseGuarded();
        // Tested after onLoaded is raised, so a handler that calls Activate lets the load finish
        // in this same pass. Otherwise the change comes back here each frame, without raising
        // onLoaded again.
        if (!change.mayActivate)
            return false;

        if (change.mode == LoadMode::Single) {
            UnloadAll();
            Global<ComponentScheduler>().Collect();
        }
        change.scene = &Add(*asset, change.mode);
        return true;
    }

    std::unique_ptr<Scene> persistent = MakeEmptyScene("Persistent");
    std::vector<std::unique_ptr<Scene>> loaded;
    // Owns nothing; it points at an entry of `loaded` or at `persistent`.
    Scene* active = nullptr;
    bool isUnloading = false;
    // Shared with the callers, who can still ask a change for its outcome after it has left this
    // list.
    std::vector<std::shared_ptr<SceneChange>> changes;
    Event<Scene&, LoadMode> onLoaded;
};

Scene& Scenes::Active() {
    return *Global<SceneList>().active;
}

void Scenes::SetActive(Scene& scene) {
    Global<SceneList>().active = &scene;
}

Scene& Scenes::Persistent() {
    return *Global<SceneList>().persistent;
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Global<SceneList>().loaded)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view name) {
    const auto& loaded = Global<SceneList>().loaded;
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Load(std::string_view name, LoadMode mode) {
    const Ref<SceneAsset> asset = LoadSceneAsset(name);
    if (mode == LoadMode::Single)
        Global<SceneList>().UnloadAll();
    return Global<SceneList>().Add(*asset, mode);
}

std::shared_ptr<SceneChange> Scenes::LoadAsync(std::string name, LoadMode mode, Activation activation) {
    if (name.empty())
        throw std::invalid_argument("A scene to load needs a name.");
    return Global<SceneList>().Begin(std::move(name), mode, activation == Activation::AtOnce, nullptr);
}

void Scenes::Unload(Scene& scene) {
    if (&scene == &Persistent())
        throw std::invalid_argument("The persistent scene is never unloaded.");
    Global<SceneList>().Unload(scene);
}

std::shared_ptr<SceneChange> Scenes::UnloadAsync(Scene& scene) {
    // The empty name is what marks the change as an unload; the mode plays no part in one.
    return Global<SceneList>().Begin("", LoadMode::Additive, true, &scene);
}

bool Scenes::IsUnloading() {
    return Global<SceneList>().isUnloading;
}

Event<Scene&, LoadMode>& Scenes::OnLoaded() {
    return Global<SceneList>().onLoaded;
}

std::vector<GameObject*> Scenes::Roots(Inactive inactive) {
    std::vector<Scene*> scenes = Loaded();
    scenes.push_back(&Persistent());

    std::vector<GameObject*> roots;
    for (const Scene* scene : scenes) {
        std::ranges::copy_if(scene->Roots(), std::back_inserter(roots), [inactive](const GameObject* root) {
            return root->IsActiveInHierarchy() || inactive == Inactive::Include;
        });
    }
    return roots;
}

GameObject* Scenes::FindObject(std::string_view name, Inactive inactive) {
    for (const Transform* transform : FindComponents<Transform>(inactive)) {
        if (transform->Owner().Name() == name)
            return &transform->Owner();
    }
    return nullptr;
}

void Scenes::AdvanceChanges() {
    SceneList& scenes = Global<SceneList>();
    // The count is fixed beforehand: with 2 changes queued, a third that a callback adds waits for
    // the next call. Indexing stays valid if that addition makes the vector reallocate.
    for (std::size_t i = 0, count = scenes.changes.size(); i < count; ++i)
        scenes.Advance(*scenes.changes[i]);
    std::erase_if(scenes.changes, [](const auto& change) { return change->IsDone(); });
}

void Scenes::DestroyAll() {
    SceneList& scenes = Global<SceneList>();
    // Pending changes go first, without raising onCompleted, so none of them can load a scene
    // later.
    scenes.changes.clear();
    scenes.UnloadAll();
    Global<ComponentScheduler>().Collect();

    // An empty scene takes its place, for whatever asks while the services end.
    scenes.persistent->DestroyObjects();
    // The replacement is made before the old scene is handed over, so `persistent` is never null.
    // The active pointer still names the old scene and has to follow.
    Global<ComponentScheduler>().Bury(std::exchange(scenes.persistent, MakeEmptyScene("Persistent")));
    scenes.active = scenes.persistent.get();
    Global<ComponentScheduler>().Collect();
}

} // namespace Engine
