/*
 * Queues paintings on Load, draws one of them in batches on Update, and finishes its request once
 * the replay is done. The queue, the pending results and the current painting share the same keys.
 * A painting stays in the queue while it is drawn, and leaves it through Publish or Drop.
 */
#include "game/painting/cache/RepaintCacheLayer.h"

#include "game/contracts/items/IItemDatabase.h"

namespace Marovane::Painting {

MaterialRequest RepaintCacheLayer::Load(CacheKey key) {
    using Request = AsyncRequest<PaintMaterialPtr>;

    // A repeated Load shares the first one's result, finished or not. It also keeps Enqueue from
    // throwing over a duplicate key.
    if (const auto known = pendingLoads.find(key); known != pendingLoads.end())
        return Request::Create(known->second);

    std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item);
    if (!painting)
        return Request::CreateFailResult("No such item in database", ServiceResultCode::Failure);

    PaintMaterialPtr material = factory->Create(key);
    // With no stream there is nothing to replay, so the request finishes at once and the item gets
    // empty stamp data.
    if (BytesOf(painting->inputStream).empty()) {
        painting->stampData = MakeStampData({});
        painting->ApplyChanges();
        return Request::CreateFinished(std::move(material));
    }

    priorityQueue.Enqueue(key, std::move(material), painting->Mesh(), painting->inputStream);
    pendingLoads[key] = RequestResult<PaintMaterialPtr>::Create();
    return Request::Create(pendingLoads[key]);
}

AsyncRequestPtr<> RepaintCacheLayer::Unload(CacheKey key) {
    Drop(key, "Aborted");
    factory->Release(key);
    return AsyncRequest<>::CreateFinished();
}

void RepaintCacheLayer::SetPriority(ItemId item, int priority) {
    for (const CacheTier tier : {CacheTier::Full, CacheTier::Low}) {
        // Reprioritize throws for a key that is not queued, and often only one tier is waiting.
        if (priorityQueue.Contains({item, tier}))
            priorityQueue.Reprioritize({item, tier}, priority);
    }
}

void RepaintCacheLayer::Update() {
    if (!currentlyLoading && priorityQueue.Count() > 0)
        StartOnHead();
    if (!currentlyLoading)
        return;

    loader->DrawBatch(StampsPerFrame);
    // The current key is cleared before Publish runs, so a Drop from there does not stop the
    // loader.
    if (loader->IsDone())
        Publish(*std::exchange(currentlyLoading, std::nullopt));
}

void RepaintCacheLayer::StopAllLoading() {
    // Drop takes its key by value, so the key outlives the map entry it was read from.
    while (!pendingLoads.empty())
        Drop(pendingLoads.begin()->first, "Cancelled");
}

void RepaintCacheLayer::StartOnHead() {
    // Only peeks, since Publish and Drop later look up the material in the queue.
    const auto head = priorityQueue.Peek();
    currentlyLoading = head.key;
    if (head.snapshot)
        loader->StartFromSnapshot(head.material, head.mesh, head.snapshot);
    else
        loader->SetTarget(head.material, head.mesh, head.inputStream, 0);
}

void RepaintCacheLayer::Publish(CacheKey key) {
    // A blank picture must not be taken for the painting, or it would be cached under the stream's checksum.
    const PaintingSnapshot replay = loader->TakeSnapshot();
    if (!replay) {
        Drop(key, "The painting could not be replayed");
        return;
    }

    // Copied before the removal, which ends the life of the entry that Find points to.
    const PaintMaterialPtr material = priorityQueue.Find(key)->material;
    priorityQueue.Remove(key);
    factory->SetAvailable(key, material);
    pendingLoads.at(key)->Finish(material);

    // Only the full tier writes stamp data to the database.
    if (key.tier != CacheTier::Full)
        return;
    if (std::optional<PaintingData> painting = itemDatabase->TryGetPaintingData(key.item)) {
        painting->stampData = replay->trackingWriter.ToArray();
        painting->ApplyChanges();
    }
}

void RepaintCacheLayer::Drop(CacheKey key, const char* reason) {
    if (currentlyLoading == key) {
        loader->Stop();
        currentlyLoading.reset();
    }

    // A published painting has left the queue, so its material is not destroyed here.
    if (const auto* queued = priorityQueue.Find(key)) {
        queued->material->Destroy();
        priorityQueue.Remove(key);
    }

    // The entry is out of the map before Fail runs.
    if (const auto load = pendingLoads.extract(key))
        load.mapped()->Fail(reason, ServiceResultCode::Failure);
}

} // namespace Marovane::Painting
