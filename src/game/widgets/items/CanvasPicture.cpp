#include "game/widgets/items/CanvasPicture.h"

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/ui/drawing/Image.h"
#include "game/contracts/painting/ICanvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Marovane::UI {

namespace {

constexpr float ViewDistance = 5.0f;

} // namespace

void CanvasPicture::Describe(TypeBuilder<CanvasPicture>& type) {
    type.Field("resolution", &CanvasPicture::resolution).Range(16, 2048);
}

void CanvasPicture::OnLateUpdate() {
    const auto* canvas = Owner().GetComponentInChildren<ICanvas>(Inactive::Include);
    const IPaintMaterial* paint = canvas ? canvas->GetPaintMaterial() : nullptr;
    const Ref<Mesh> mesh = canvas ? canvas->GetMesh() : nullptr;
    if (!paint || !paint->MaterialInstance() || !mesh)
        return;

    const Vec2 halfSize(mesh->LocalBounds().extents);
    if (!drawing) {
        const float longer = std::max(halfSize.x, halfSize.y);
        drawing = std::make_shared<RenderTexture>(TextureDescription{
            .width = static_cast<int>(std::round(resolution * halfSize.x / longer)),
            .height = static_cast<int>(std::round(resolution * halfSize.y / longer)),
            .format = TextureFormat::SrgbRgba8,
        });
    }

    // The paint changes while the stroke is replayed, so the picture is drawn again every frame it is shown.
    PropertyBlock block;
    block.SetFloat("_TrueColor", 1.0f);
    block.SetVector("_CameraPosition", {0.0f, 0.0f, -ViewDistance, 1.0f});
    const Mat4 view = glm::translate(glm::scale(Mat4(1.0f), {1.0f, 1.0f, -1.0f}), {0.0f, 0.0f, ViewDistance});

    CommandBuffer commands("Canvas picture");
    commands.SetRenderTarget(drawing);
    commands.ClearRenderTarget(false, true, Color::clear);
    commands.SetViewProjection(
        view, glm::orthoRH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, 0.1f, 2.0f * ViewDistance));
    commands.DrawMesh(mesh, Mat4(1.0f), paint->MaterialInstance(), 0, 0, &block);
    Graphics::Execute(commands);
    Owner().RequireComponent<RawImage>().SetTexture(drawing);
}

} // namespace Marovane::UI
