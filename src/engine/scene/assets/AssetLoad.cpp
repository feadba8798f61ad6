#include "engine/scene/assets/AssetLoad.h"

#include "engine/scene/assets/Assets.h"

namespace Engine {

void AssetRequest::Complete() {
    if (std::exchange(done, true))
        return;

    Log::Guard([this] { asset = Assets::Load(key, wanted); });

    // Taken out, since a listener often holds this load.
    std::exchange(onCompleted, {}).RaiseGuarded();
}

void AssetRequest::Release() {
    done = true;
    asset = nullptr;
    onCompleted.Clear();
}

} // namespace Engine
