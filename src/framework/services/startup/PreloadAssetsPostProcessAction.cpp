#include "framework/services/startup/PreloadAssetsPostProcessAction.h"

#include "engine/scene/assets/Assets.h"

namespace Tolvex::Services {
namespace {

struct Preload {
    bool hasStarted = false;
    std::vector<std::shared_ptr<AssetLoad<Asset>>> loadedObjects;
};

} // namespace

void PreloadAssetsPostProcessAction::Postprocess(IServiceMonitor&) const {
    Preload& preload = Global<Preload>();
    if (!enabled || label.empty() || preload.hasStarted)
        return;

    // A label that no asset carries, as when it is misspelt, is no preload, and leaves it to a later action.
    const std::vector<std::string> keys = Assets::KeysWithLabel(label);
    if (keys.empty())
        return;

    Log::Info("Preload Postprocess Label");
    preload.hasStarted = true;
    for (const std::string& key : keys)
        preload.loadedObjects.push_back(Assets::LoadAsync<Asset>(key));
}

void PreloadAssetsPostProcessAction::Describe(TypeBuilder<PreloadAssetsPostProcessAction>& type) {
    type.Field("enabled", &PreloadAssetsPostProcessAction::enabled);
    type.Field("label", &PreloadAssetsPostProcessAction::label);
}

} // namespace Tolvex::Services
