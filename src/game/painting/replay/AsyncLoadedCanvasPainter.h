#pragma once

#include "engine/scene/assets/AssetReference.h"
#include "game/painting/replay/CanvasPainter.h"

namespace Marovane::Painting {

/// A painter that may be given its target before its brushes have loaded.
/// If they never do, every target ends at once and leaves no snapshot.
class AsyncLoadedCanvasPainter final : public IPaintingLoader, public virtual Trackable {
public:
    explicit AsyncLoadedCanvasPainter(const AssetReference<BrushConfigCollection>& brushes);

    bool IsDone() const override { return active ? active->IsDone() : !pendingTarget; }
    int DrawBatch(int maxSteps) override { return active ? active->DrawBatch(maxSteps) : maxSteps; }
    void SetTarget(PaintMaterialPtr material, Ref<Mesh> mesh, PaintStreamBytes inputStream,
                   int stampMipLevel) override;

    /// These two stall until the brushes have loaded.
    PaintingSnapshot TakeSnapshot() override;
    void StartFromSnapshot(PaintMaterialPtr material, Ref<Mesh> mesh, PaintingSnapshot snapshot) override;
    void Stop() override;

private:
    struct Target {
        PaintMaterialPtr material;
        Ref<Mesh> mesh;
        PaintStreamBytes inputStream;
        int stampMipLevel = 0;
    };

    void OnBrushesLoaded();
    void WaitForBrushes();

    std::shared_ptr<AssetLoad<BrushConfigCollection>> load;
    std::optional<Target> pendingTarget;
    std::unique_ptr<CanvasPainter> active;
};

class StandardPaintingLoaderConfig : public PaintingLoaderConfig {
public:
    AssetReference<BrushConfigCollection> brushes;

    static void Describe(TypeBuilder<StandardPaintingLoaderConfig>& type);

    std::unique_ptr<IPaintingLoader> CreateLoader() const override;
};

} // namespace Marovane::Painting
