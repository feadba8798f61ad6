#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/AssetReference.h"

#include <deque>

namespace Marovane {

/// One additive scene that comes in a version for each level of detail. Changes run one at a time, in order,
/// and a new version is there before the old one goes. A change under way keeps this alive.
class SceneLevels : public std::enable_shared_from_this<SceneLevels> {
public:
    using List = std::vector<AssetReference<SceneAsset>>;

    explicit SceneLevels(List levels) : levels(std::move(levels)) {}

    /// A negative level unloads, and one beyond the list takes its last scene.
    void SetLevel(int level);

    /// The main scene is the one that new objects go to.
    void SetMain(bool main);

    /// True while a scene is being read or changes are waiting. Unloading does not count.
    bool IsWorking() const { return isReading || !pending.empty(); }

    /// Raised for every version that has arrived, when its objects are all there and before a frame shows
    /// them: what it draws for the first time can be drawn here, out of sight, so that no stall follows.
    static Event<Scene&>& OnArrived();

private:
    void RunPendingChanges();
    void BeginLoad(int level);
    void Replace(Scene* next);
    void EndChange();

    List levels;
    std::deque<int> pending;
    Handle<Scene> active;
    bool isChanging = false;
    bool isReading = false;
    bool isMain = false;
};

} // namespace Marovane
