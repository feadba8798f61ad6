/*
 * Renders a picture of the scene at the moment of saving and writes it as a PNG, for the slot
 * preview to read back. OnCreate looks up the camera, and MarshalRaw calls Capture, which gives an
 * empty bitmap when there is none.
 */
#include "game/saving/previews/SnapshotMarshaller.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Saving {
namespace {

constexpr Color32 BlankGrey{128, 128, 128, 255};

} // namespace

void SnapshotMarshaller::Describe(TypeBuilder<SnapshotMarshaller>& type) {
    type.Field("width", &SnapshotMarshaller::width).Range(1, MaxSide);
    type.Field("height", &SnapshotMarshaller::height).Range(1, MaxSide);
}

void SnapshotMarshaller::OnCreate() {
    camera = Owner().GetComponent<Camera>();
    // The camera is to draw when Capture calls Render, not on its own.
    if (camera)
        camera->SetEnabled(false);

    MarshallableBehaviour::OnCreate();
}

void SnapshotMarshaller::MarshalRaw(ByteWriter& writer) {
    Bitmap picture = Capture();
    // One grey pixel takes the place of an empty picture, so the record holds a PNG either way.
    if (picture.IsEmpty()) {
        Log::Info("Write blank texture");
        picture = Bitmap(1, 1, BlankGrey);
    }

    const auto png = picture.EncodePng();
    writer.Write<std::int32_t>(picture.Width());
    writer.Write<std::int32_t>(picture.Height());
    writer.WriteCount(png.size());
    writer.WriteBytes(png);
}

Bitmap SnapshotMarshaller::Capture() {
    if (!camera)
        return {};

    // The viewport's pose is taken over just before the render, so the picture shows the view of
    // that moment.
    GetTransform().SetPosition(viewport->Position());
    GetTransform().SetRotation(viewport->Rotation());

    const auto target = RenderTexture::Temporary(
        {.width = width, .height = height, .format = TextureFormat::SrgbRgba8, .depthBits = 24});
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(nullptr);

    return Graphics::ReadPixels(target);
}

} // namespace Marovane::Saving
