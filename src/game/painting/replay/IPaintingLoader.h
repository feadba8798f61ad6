#pragma once

#include "engine/graphics/Mesh.h"
#include "game/painting/replay/PaintingReplay.h"

namespace Marovane::Painting {

/// A replay that can be taken up again. It is shared with the loader, not copied.
/// Null when the loader had no replay, or could not make one.
using PaintingSnapshot = std::shared_ptr<PaintingReplay>;

/// Rebuilds the textures of one painting at a time from its stream, a batch a frame.
class IPaintingLoader {
public:
    virtual ~IPaintingLoader() = default;

    /// False exactly while a target is waiting or being drawn.
    virtual bool IsDone() const = 0;

    /// Draws up to `maxSteps` stamps, and answers how many steps are left over.
    virtual int DrawBatch(int maxSteps) = 0;

    /// Begins to replay onto a blank material, in place of any earlier target.
    virtual void SetTarget(PaintMaterialPtr material, Ref<Mesh> mesh, PaintStreamBytes inputStream,
                           int stampMipLevel) = 0;

    virtual PaintingSnapshot TakeSnapshot() = 0;
    virtual void StartFromSnapshot(PaintMaterialPtr material, Ref<Mesh> mesh, PaintingSnapshot snapshot) = 0;

    /// Drops the target and whatever is still to be drawn into it, and is done.
    virtual void Stop() = 0;
};

class PaintingLoaderConfig : public Asset {
public:
    virtual std::unique_ptr<IPaintingLoader> CreateLoader() const = 0;
};

} // namespace Marovane::Painting
