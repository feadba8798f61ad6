/*
 * Show settles whether an item has an icon, which goes straight onto the RawImage, or is a
 * painting, which starts out blank. For a painting, each late update requests or releases its
 * material as it enters or leaves the mask, and draws it into a texture once material and mesh are
 * there. It is drawn again only when its paint texture, revision or rotation changes.
 */
#include "game/widgets/items/ItemPicture.h"

#include "engine/base/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Mask.h"
#include "engine/ui/drawing/Image.h"
#include "game/items/entries/ItemEntry.h"
#include "game/painting/PaintMaterialCache.h"
#include "game/widgets/items/CanvasView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Marovane::UI {
namespace {

constexpr float FrameWidth = 0.04f; // As a share of half the longer side.

/// None for a painting made in play, whose entry is only the kind of its canvas.
Ref<Sprite> IconOf(const PlainItemData& item) {
    const auto* entry = dynamic_cast<const Items::CatalogEntry*>(item.Prefab());
    return entry && entry->Reference() == item.Reference() ? entry->icon : nullptr;
}

} // namespace

void ItemPicture::Describe(TypeBuilder<ItemPicture>& type) {
    type.Field("resolution", &ItemPicture::resolution).Range(16, 2048);
    type.Field("frameColor", &ItemPicture::frameColor);
}

void ItemPicture::Show(ItemId newItem) {
    if (newItem == item)
        return;

    // Comes before the new id is stored, since the release names the painting by the current item.
    HoldPainting(false);
    item = newItem;

    const bool isKnown = item.IsValid() && !itemDatabase->IsUnknown(item);
    const Ref<Sprite> icon = isKnown ? IconOf(itemDatabase->GetPlainData(item)) : nullptr;
    isPainting = isKnown && !icon && itemDatabase->IsPainting(item);
    Owner().RequireComponent<RawImage>().SetTexture(icon);
}

void ItemPicture::OnEnable() {
    enabledFrame = Time::FrameCount();
}

void ItemPicture::OnLateUpdate() {
    // A new tile has no place until its list has been laid out.
    if (!isPainting || Time::FrameCount() == enabledFrame)
        return;

    HoldPainting(IsInView() && !itemDatabase->IsUnknown(item));
    if (!holdsPainting)
        return;

    const PaintingData painting = itemDatabase->GetPaintingData(item);
    // They may not be there yet. As drawnFrom is left alone, the next frame simply tries again.
    if (!painting.Material() || !painting.Mesh())
        return;

    const Source source{painting.Material()->GetRead(TextureIdConsts::TextureIdPaintOutputRGBA).get(),
                        painting.Revision(), painting.RotIndex()};
    // An empty drawnFrom differs from every source, so the first pass after a new hold always
    // draws.
    if (std::exchange(drawnFrom, source) != source)
        Draw(painting);
}

bool ItemPicture::IsInView() const {
    const auto* mask = Owner().GetComponentInParent<Mask>();
    if (!mask)
        return true;

    const RectTransform& window = RectTransform::Require(mask->Owner());
    const auto corners = RectTransform::Require(Owner()).WorldCorners();
    // Measured in the mask's own space, where its rectangle is upright whatever the scale or turn
    // of the screen.
    const Vec2 bottomLeft(window.InverseTransformPoint(corners[0]));
    const Vec2 topRight(window.InverseTransformPoint(corners[2]));
    return window.LocalRect().Overlaps(Rect::FromMinMax(bottomLeft, topRight));
}

void ItemPicture::HoldPainting(bool holds) {
    // Acting only on a change keeps requests and releases in pairs, though this is called every
    // frame. It also means that drawnFrom is empty whenever nothing is held.
    if (std::exchange(holdsPainting, holds) == holds)
        return;

    drawnFrom.reset();
    if (holds)
        Painting::PaintMaterialCache::RequestMaterial(item, CacheTier::Low);
    else
        Painting::PaintMaterialCache::ReleaseMaterial(item, CacheTier::Low);
}

void ItemPicture::Draw(const PaintingData& painting) {
    if (!drawing) {
        drawing = std::make_shared<RenderTexture>(TextureDescription{
            .width = resolution, .height = resolution, .format = TextureFormat::SrgbRgba8, .mipCount = 3});
    }

    const Vec2 halfSize(painting.Mesh()->LocalBounds().extents);
    const float longer = std::max(halfSize.x, halfSize.y);
    // The view is square, so the longer side fits whichever way the canvas is turned, with a
    // margin as wide as the frame around it.
    const float reach = longer * (1.0f + 2.0f * FrameWidth);
    const Mat4 turned = glm::mat4_cast(FromEuler({0.0f, 0.0f, 90.0f * painting.RotIndex()}));
    // Dividing by each half side gives a border of even width. Half sides of 2 and 1 scale by 1.04
    // and 1.08, which adds 0.08 to both. The scale applies before the turn, along the canvas's own
    // sides.
    const Mat4 framed = glm::scale(turned, Vec3(1.0f + longer * FrameWidth / halfSize, 1.0f));

    const PropertyBlock paint = PaintFaceOn();

    // The frame is a larger copy of the canvas, bare and dyed, so that it suits any shape.
    PropertyBlock frame = paint;
    frame.SetColor("_Linen", frameColor);
    frame.SetTexture("_PaintRGBA", Texture::Clear());
    frame.SetTexture("_PaintFW", Texture::Clear());

    const Ref<Material> material = painting.Material()->MaterialInstance();
    CommandBuffer commands("Item picture");
    commands.SetRenderTarget(drawing);
    // Clear, yet in the frame's colour, so that filtering at the edges does not bring in another
    // colour.
    commands.ClearRenderTarget(false, true, frameColor.Linear().WithAlpha(0.0f));
    LookFaceOn(commands, Vec2(reach));
    commands.DrawMesh(painting.Mesh(), framed, material, 0, 0, &frame);
    // Second, to cover the middle of the frame.
    commands.DrawMesh(painting.Mesh(), turned, material, 0, 0, &paint);
    Graphics::Execute(commands);

    Owner().RequireComponent<RawImage>().SetTexture(drawing);
}

} // namespace Marovane::UI
