/*
 * Puts a brush load in front of a CanvasPainter, which cannot be built without its brushes. While
 * the load runs, the newest target is parked; OnBrushesLoaded then builds the painter and passes
 * that target on, and later calls go straight through. Snapshot calls are not parked, so they
 * force the load to finish instead.
 */
#include "game/painting/replay/AsyncLoadedCanvasPainter.h"

#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Painting {

AsyncLoadedCanvasPainter::AsyncLoadedCanvasPainter(const AssetReference<BrushConfigCollection>& brushes)
    : load(brushes.LoadAsync()) {
    load->onCompleted.Add(this, &AsyncLoadedCanvasPainter::OnBrushesLoaded);
}

void AsyncLoadedCanvasPainter::SetTarget(PaintMaterialPtr material, Ref<Mesh> mesh,
                                         PaintStreamBytes inputStream, int stampMipLevel) {
    // With the load done and no painter, the target is dropped. Parked, it would keep IsDone false
    // for ever.
    if (active)
        active->SetTarget(std::move(material), std::move(mesh), std::move(inputStream), stampMipLevel);
    else if (!load->IsDone())
        pendingTarget = Target{std::move(material), std::move(mesh), std::move(inputStream), stampMipLevel};
}

PaintingSnapshot AsyncLoadedCanvasPainter::TakeSnapshot() {
    WaitForBrushes();
    return active ? active->TakeSnapshot() : nullptr;
}

void AsyncLoadedCanvasPainter::StartFromSnapshot(PaintMaterialPtr material, Ref<Mesh> mesh,
                                                 PaintingSnapshot snapshot) {
    WaitForBrushes();
    if (active)
        active->StartFromSnapshot(std::move(material), std::move(mesh), std::move(snapshot));
}

void AsyncLoadedCanvasPainter::Stop() {
    // Otherwise a load that ends after Stop would still start the replay.
    pendingTarget.reset();
    if (active)
        active->Stop();
}

void AsyncLoadedCanvasPainter::OnBrushesLoaded() {
    // Taken out ahead of the failure check, so that a failed load leaves nothing pending either
    // and IsDone turns true.
    const std::optional<Target> target = std::exchange(pendingTarget, std::nullopt);
    if (!load->Succeeded()) {
        Log::Error("Paintings cannot be repainted without the brushes of '{}'", load->Key());
        return;
    }

    active = std::make_unique<CanvasPainter>(load->Result()->Brushes());
    if (target)
        active->SetTarget(target->material, target->mesh, target->inputStream, target->stampMipLevel);
}

void AsyncLoadedCanvasPainter::WaitForBrushes() {
    if (load->IsDone())
        return;

    Log::Warning(
        "Calling WaitForCompletion due to early TakeSnapshot call. This will stall the application.");
    load->Complete();
}

void StandardPaintingLoaderConfig::Describe(TypeBuilder<StandardPaintingLoaderConfig>& type) {
    type.Field("brushes", &StandardPaintingLoaderConfig::brushes).Required();
}

std::unique_ptr<IPaintingLoader> StandardPaintingLoaderConfig::CreateLoader() const {
    // Constructing the painter already starts the load, ahead of any target.
    return std::make_unique<AsyncLoadedCanvasPainter>(brushes);
}

} // namespace Marovane::Painting
