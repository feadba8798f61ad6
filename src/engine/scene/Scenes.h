#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A change of scenes that goes on at the start of each frame. A routine can await it.
/// One that fails is logged, and is done with the scenes left as they were.
class SceneChange {
public:
    /// Its data has been read. A load that holds back its activation now waits for Activate.
    bool IsLoaded() const { return loaded; }
    bool IsDone() const { return done; }
    bool KeepWaiting() const { return !done; }
    bool HasFailed() const { return failed; }

    /// The scene that a finished load made.
    Scene* Result() const { return scene.Get(); }

    void Activate() { mayActivate = true; }

    Event<> onLoaded;
    Event<> onCompleted;

private:
    friend struct SceneList;

    std::string name; ///< Empty for an unload.
    LoadMode mode = LoadMode::Single;
    Handle<Scene> scene;
    bool mayActivate = true;
    bool loaded = false;
    bool done = false;
    bool failed = false;
};

/// The loaded scenes. A scene is named by its file in data/scenes/ or by a full key.
/// A run begins in an empty scene called "_init".
namespace Scenes {

enum class Activation { AtOnce, Held };

/// Where new objects go. The last single load, unless SetActive has said otherwise.
Scene& Active();
void SetActive(Scene& scene);

/// Never unloaded.
Scene& Persistent();

/// In the order they were loaded, without the persistent one.
std::vector<Scene*> Loaded();
Scene* Find(std::string_view name);

/// A single load destroys the other scenes, with their callbacks, before it creates any new component.
/// Throws DataError, changing nothing, when the scene's data is broken.
Scene& Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneChange> LoadAsync(std::string name, LoadMode mode = LoadMode::Single,
                                       Activation activation = Activation::AtOnce);

void Unload(Scene& scene);
std::shared_ptr<SceneChange> UnloadAsync(Scene& scene);

/// True in the callbacks of objects that are ending because their scene is.
bool IsUnloading();

/// Raised once a scene's components have been created and enabled.
Event<Scene&, LoadMode>& OnLoaded();

/// The top objects of every scene, the persistent one last. The searches below go depth first through these.
std::vector<GameObject*> Roots(Inactive inactive = Inactive::Skip);

GameObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

template<class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (const GameObject* root : Roots(inactive)) {
        if (T* match = root->GetComponentInChildren<T>(inactive))
            return match;
    }
    return nullptr;
}

template<class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    for (GameObject* root : Roots(inactive))
        root->Visit([&](const GameObject& object) { object.AppendComponents(matches); }, inactive);
    return matches;
}

// For the frame loop and the Runtime.
void AdvanceChanges();
void DestroyAll();

} // namespace Scenes

} // namespace Engine
