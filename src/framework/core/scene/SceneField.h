#pragma once

#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeBuilder.h"

#include <string>
#include <vector>

namespace Tolvex {

/// How configuration names a scene. In data it is the bare name.
struct SceneField {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }

    static void Describe(TypeBuilder<SceneField>& type) {
        type.Field("sceneName", &SceneField::sceneName).Shorthand();
    }
};

/// The list of the game's scenes.
struct SerializedSceneContainer : Asset {
    static constexpr std::string_view ResourcePath = "Scene Data";
    static constexpr std::string_view ResourceName = "SerializedSceneContainer";

    std::vector<SceneField> scenes;

    /// Null when data has none.
    static Ref<SerializedSceneContainer> Instance() {
        return Assets::Find<SerializedSceneContainer>(fmt::format("{}/{}", ResourcePath, ResourceName));
    }

    static void Describe(TypeBuilder<SerializedSceneContainer>& type) {
        type.Field("scenes", &SerializedSceneContainer::scenes);
    }
};

} // namespace Tolvex
