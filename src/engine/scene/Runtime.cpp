#include "engine/scene/Runtime.h"

#include "engine/base/Folders.h"
#include "engine/base/Jobs.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/scene/assets/TextAsset.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& registry) {
    registry.BeginLibrary("engine/scene");
    registry.Add<ColorTable>();
    registry.Add<GameObject>();
    registry.Add<Layers>();
    registry.Add<SceneAsset>("Scene");
    registry.Add<Template>();
    registry.Add<TextAsset>();
    registry.Add<Transform>();
}

void EndEverything() {
    Scenes::DestroyAll();
    Routines::StopAll();
    Jobs::CompleteAll();

    // A destructor may bring a Global back, or leave an object behind, so the earlier stages are repeated.
    DestroyGlobals(GlobalLifetime::Game);
    Scenes::DestroyAll();
    DestroyGlobals(GlobalLifetime::Game);
    DestroyGlobals(GlobalLifetime::Assets);
    Global<ComponentScheduler>().Collect();
    DestroyGlobals(GlobalLifetime::Game);
    Jobs::CompleteAll();
    DestroyGlobals(GlobalLifetime::Device);
}

} // namespace

Runtime::Runtime() {
    if (Folders::Data().empty())
        throw std::runtime_error("The game's data folder is missing; it belongs beside the program.");

    // Code that ran outside any run, as a test may, can have left Globals behind.
    EndEverything();
    RegisterSceneTypes(Global<TypeRegistry>());
    Assets::Mount(Folders::Data());
}

Runtime::~Runtime() {
    EndEverything();
}

} // namespace Engine
