/*
 * Draws a canvas's mesh with its paint material into a texture, and puts that on the RawImage
 * beside it. It runs in the late update and needs the canvas, the material and the mesh, skipping
 * the frame while one is absent. The texture and the property block are made on the first complete
 * frame and kept, while the commands are recorded afresh each time.
 */
#include "game/widgets/items/CanvasPicture.h"

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/ui/drawing/Image.h"
#include "game/contracts/painting/ICanvas.h"
#include "game/widgets/items/CanvasView.h"

namespace Marovane::UI {

void CanvasPicture::Describe(TypeBuilder<CanvasPicture>& type) {
    type.Field("resolution", &CanvasPicture::resolution).Range(16, 2048);
}

void CanvasPicture::OnLateUpdate() {
    // Switched-off objects are searched too, so the canvas need not be active to be shown.
    const auto* canvas = Owner().GetComponentInChildren<ICanvas>(Inactive::Include);
    const IPaintMaterial* paint = canvas ? canvas->GetPaintMaterial() : nullptr;
    const Ref<Mesh> mesh = canvas ? canvas->GetMesh() : nullptr;
    if (!paint || !paint->MaterialInstance() || !mesh)
        return;

    const Vec2 halfSize(mesh->LocalBounds().extents);
    if (!drawing) {
        faceOn = PaintFaceOn();
        // The longer side gets the full resolution and the other its share: half sizes of 2 and 1
        // at 256 give 256 by 128 pixels. This is settled once, from the first mesh.
        const float longer = std::max(halfSize.x, halfSize.y);
        drawing = std::make_shared<RenderTexture>(TextureDescription{
            .width = static_cast<int>(std::round(resolution * halfSize.x / longer)),
            .height = static_cast<int>(std::round(resolution * halfSize.y / longer)),
            .format = TextureFormat::SrgbRgba8,
        });
    }

    // The paint changes while the stroke is replayed, so the picture is drawn again every frame it is shown.
    commands.Clear();
    commands.SetRenderTarget(drawing);
    commands.ClearRenderTarget(false, true, Color::clear);
    LookFaceOn(commands, halfSize);
    // The identity matrix draws the mesh at the origin, where LookFaceOn points the camera,
    // wherever the canvas itself stands.
    commands.DrawMesh(mesh, Mat4(1.0f), paint->MaterialInstance(), 0, 0, &faceOn);
    Graphics::Execute(commands);
    Owner().RequireComponent<RawImage>().SetTexture(drawing);
}

} // namespace Marovane::UI
