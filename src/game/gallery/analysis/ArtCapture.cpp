/*
 * Renders a painting's mesh three times into one square texture, for its colour, canvas mask and
 * thickness, and requests the pixels of each pass before the next one clears the target. The
 * constructor records and submits all of this, the owner then polls IsGPUToCPUReady, and Deliver
 * hands over the three bitmaps together or not at all.
 */
#include "game/gallery/analysis/ArtCapture.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Marovane::Galleries {

namespace {

enum CapturePass { AsStored, AsColor };

/// From in front of the canvas, looking along +z.
void LookAt(const Bounds& bounds, CommandBuffer& commands) {
    constexpr float farPlane = 1000.0f;
    const float depth = bounds.extents.z > 0.0f ? bounds.extents.z : 1.0f;
    const float reach = std::max(bounds.extents.x, bounds.extents.y);
    // Standing 1.5 depths back keeps the front face beyond the near plane at 0: with extents.z at
    // 0.2 the eye is 0.3 from the centre and 0.1 from the face.
    const Vec3 eye = bounds.center - Axis::forward * (1.5f * depth);

    // The right-handed projection looks along -z, so z is flipped once the eye has been moved to
    // the origin. Without the flip the canvas would lie behind the view and be clipped.
    const Mat4 view = glm::translate(glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)), -eye);
    commands.SetViewProjection(view, glm::orthoRH_NO(-reach, reach, -reach, reach, 0.0f, farPlane));
}

} // namespace

ArtCapture::ArtCapture(const Ref<Mesh>& mesh, const IPaintMaterial& paint,
                       const Ref<Material>& gatherMaterial, int captureSize) {
    using namespace TextureIdConsts;

    const auto target = RenderTexture::Temporary({.width = captureSize, .height = captureSize});
    CommandBuffer commands("Art capture");
    if (mesh)
        LookAt(mesh->LocalBounds(), commands);

    const auto draw = [&](const Ref<Texture>& texture, CapturePass pass) -> std::shared_ptr<Readback> {
        if (!mesh || !texture)
            return nullptr;

        commands.SetRenderTarget(target);
        commands.ClearRenderTarget(true, true, Color::clear);
        PropertyBlock properties;
        properties.SetTexture("_MainTex", texture);
        commands.DrawMesh(mesh, Mat4(1.0f), gatherMaterial, 0, pass, &properties);
        return commands.RequestReadback(target);
    };

    layers = {
        {"RGBA", &ArtRawData::drawRGBA, draw(paint.GetRead(TextureIdPaintOutputRGBA), AsColor)},
        {"MASK", &ArtRawData::mask, draw(Texture::White(), AsStored)},
        {"FW", &ArtRawData::drawFW, draw(paint.GetRead(TextureIdPaintOutputFW), AsStored)},
    };
    commands.WaitForReadbacks();
    Graphics::Execute(commands);
}

bool ArtCapture::IsGPUToCPUReady() const {
    // A layer with nothing to draw counts as ready, or a painting without a mesh would be waited
    // for without end.
    return std::ranges::all_of(layers,
                               [](const Layer& layer) { return !layer.readback || layer.readback->isDone; });
}

void ArtCapture::Deliver(ArtRawData& rawData) {
    bool isWhole = true;
    for (const Layer& layer : layers) {
        if (!layer.readback)
            Log::Warning("The painting has nothing to capture ({})", layer.debugName);
        else if (layer.readback->hasError)
            Log::Warning("GPU Callback error ({})", layer.debugName);

        isWhole = isWhole && layer.readback && !layer.readback->hasError;
    }
    if (!isWhole)
        return;

    // The bitmaps are moved out of the read-backs, so this can be done only once for each capture.
    for (const Layer& layer : layers)
        rawData.*layer.destination = std::move(layer.readback->pixels);
}

} // namespace Marovane::Galleries
