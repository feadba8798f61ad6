#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/assets/AssetReference.h"
#include "framework/services/cache/AddressableCacheKey.h"

namespace Marovane::VenueFlow {

/// A scene, and the screens to have ready when it opens.
struct AssetsToPreloadForScene : Asset {
    AssetReference<SceneAsset> scene_phone;
    std::vector<AddressableCacheKey> toCache;

    static void Describe(TypeBuilder<AssetsToPreloadForScene>& type) {
        type.Field("scene_phone", &AssetsToPreloadForScene::scene_phone).Required();
        type.Field("toCache", &AssetsToPreloadForScene::toCache);
    }
};

} // namespace Marovane::VenueFlow
