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

    Log::Info("Preload Postprocess Label");
    preload.hasStarted = true;
    for (const std::string& key : Assets::KeysWithLabel(label))
        preload.loadedObjects.push_back(Assets::LoadAsync<Asset>(key));
}

void PreloadAssetsPostProcessAction::Describe(TypeBuilder<PreloadAssetsPostProcessAction>& type) {
    type.Field("enabled", &PreloadAssetsPostProcessAction::enabled);
    type.Field("label", &PreloadAssetsPostProcessAction::label);
}

} // namespace Tolvex::Services
