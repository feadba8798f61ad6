#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "engine/scene/Component.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {
class RenderTexture;
}

namespace Marovane::UI {

/// Shows the canvas on or below its object, as it is being painted, on the RawImage of its object: a scrap of
/// canvas that lives in a screen, such as the shop's sample of a brush. The canvas's own renderer may be
/// switched off, so that no camera of the world sees it.
class CanvasPicture final : public Component {
public:
    static void Describe(TypeBuilder<CanvasPicture>& type);

private:
    void OnLateUpdate() override;

    int resolution = 256; ///< Of the longer side, in pixels.

    std::shared_ptr<RenderTexture> drawing;

    // Kept, since the picture is drawn again every frame that it is shown.
    CommandBuffer commands{"Canvas picture"};
    PropertyBlock faceOn;
};

} // namespace Marovane::UI
