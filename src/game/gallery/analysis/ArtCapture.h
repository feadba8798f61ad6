#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Readback.h"
#include "game/contracts/painting/IPaintMaterial.h"
#include "game/gallery/analysis/ArtRawData.h"

namespace Marovane::Galleries {

/// Draws a painting's face, fitted into a square, and brings the pixels back from the GPU.
/// A read-back owns its own pixels, so a capture may be dropped at any time.
class ArtCapture {
public:
    ArtCapture(const Ref<Mesh>& mesh, const IPaintMaterial& paint, const Ref<Material>& gatherMaterial,
               int captureSize);

    bool IsGPUToCPUReady() const;

    /// Moves the pixels over. If any capture is missing or has failed it logs why, and moves none.
    void Deliver(ArtRawData& rawData);

private:
    struct Layer {
        const char* debugName;
        Bitmap ArtRawData::* destination;
        std::shared_ptr<Readback> readback{}; ///< Null if there was nothing to draw.
    };

    std::vector<Layer> layers;
};

} // namespace Marovane::Galleries
