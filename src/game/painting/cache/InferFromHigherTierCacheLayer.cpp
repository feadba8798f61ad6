/*
 * Answers thumbnail requests from the full tier when that is loaded, and otherwise passes them
 * down the chain. Load, LoadThumbnail and Unload share CopyFullInto, which does nothing when the
 * full tier is absent. Load requests for any other tier go straight to the fallback.
 */
#include "game/painting/cache/InferFromHigherTierCacheLayer.h"

#include "game/painting/materials/PaintMatUtil.h"

namespace Marovane::Painting {

MaterialRequest InferFromHigherTierCacheLayer::Load(CacheKey key) {
    if (key.tier != CacheTier::Low)
        return fallback->Load(key);

    const auto result = RequestResult<PaintMaterialPtr>::Create();
    if (materialFactory->TryGet({key.item, CacheTier::Full})) {
        const PaintMaterialPtr thumbnail = materialFactory->Create(key);
        CopyFullInto(key.item, *thumbnail);
        // Finished before the request is handed out, so the caller gets one that is already done.
        result->Finish(thumbnail);
    } else {
        monitor.StartCoroutine(LoadThumbnail(key, result));
    }
    return AsyncRequest<PaintMaterialPtr>::Create(result);
}

AsyncRequestPtr<> InferFromHigherTierCacheLayer::Unload(CacheKey key) {
    const PaintMaterialPtr thumbnail = materialFactory->TryGet({key.item, CacheTier::Low});
    // The copy must come before the fallback unloads the full tier, while there is still a picture
    // to take the latest strokes from.
    if (key.tier == CacheTier::Full && thumbnail)
        CopyFullInto(key.item, *thumbnail);
    return fallback->Unload(key);
}

Routine InferFromHigherTierCacheLayer::LoadThumbnail(CacheKey key, MaterialResult result) {
    const MaterialRequest request = fallback->Load(key);
    co_await request;
    if (!request->IsSuccess()) {
        result->Fail(request->ResultMessage(), request->ResultCode());
        co_return;
    }

    // The full tier may have arrived, and been painted on, in the meantime.
    const PaintMaterialPtr thumbnail = request->Result()->Data();
    CopyFullInto(key.item, *thumbnail);
    result->Finish(thumbnail);
}

void InferFromHigherTierCacheLayer::CopyFullInto(ItemId item, IPaintMaterial& thumbnail) const {
    if (const PaintMaterialPtr full = materialFactory->TryGet({item, CacheTier::Full}))
        PaintMatUtil::Blit(*full, thumbnail);
}

} // namespace Marovane::Painting
