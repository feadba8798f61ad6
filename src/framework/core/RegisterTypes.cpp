/*
 * Adds the framework's core types to the registry that the caller passes in, with one call for
 * each type and no state of its own.
 */
#include "framework/core/RegisterTypes.h"

#include "framework/core/labels/ReplaceableText.h"
#include "framework/core/scene/SceneField.h"
#include "framework/core/startup/Initializer.h"
#include "framework/core/startup/MonoSingleton.h"

namespace Tolvex {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<InitializableScriptableObjectList>();
    registry.Add<MonoSingletonAssemblyOrder>();
    registry.Add<ReplaceableText>();
    registry.Add<SerializedSceneContainer>();
}

} // namespace Tolvex
