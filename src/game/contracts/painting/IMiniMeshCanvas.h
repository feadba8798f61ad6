#pragma once

#include "game/contracts/painting/CanvasStamp.h"
#include "game/core/injection/Alias.h"

#include <algorithm>
#include <memory>
#include <span>

namespace Engine {
class Mesh;
}

namespace Marovane {

/// Spares a brush from drawing the whole of a detailed canvas mesh for every stamp.
class IMiniMeshCanvas {
public:
    virtual ~IMiniMeshCanvas() = default;

    /// Gives each stamp the piece of the canvas's mesh to print it on.
    virtual void UpdateMiniMeshArray(MeshId sourceMeshId, const std::shared_ptr<const Mesh>& sourceMesh,
                                     std::span<const CanvasStamp> stamps,
                                     std::span<std::shared_ptr<const Mesh>> miniMeshesOut) = 0;
};

/// Gives every stamp the whole mesh, which is all that a flat canvas needs.
class DefaultMiniMeshCanvas final : public IMiniMeshCanvas {
public:
    void UpdateMiniMeshArray(MeshId, const std::shared_ptr<const Mesh>& sourceMesh,
                             std::span<const CanvasStamp> stamps,
                             std::span<std::shared_ptr<const Mesh>> miniMeshesOut) override {
        std::fill_n(miniMeshesOut.begin(), std::min(stamps.size(), miniMeshesOut.size()), sourceMesh);
    }
};

using MiniMeshCanvasAlias = ForwardingAlias<IMiniMeshCanvas, DefaultMiniMeshCanvas>;

} // namespace Marovane
