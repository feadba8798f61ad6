/*
 * Passes a texture from a field to an image, or to a named property of a renderer, on each change;
 * only the renderer path of the first binding also resizes a rectangle.
 */
#include "game/widgets/bindings/PictureBindings.h"

namespace Marovane::UI {

void RawImageFlowComponent::OnChanged() {
    const auto picture = GetData<Ref<Texture>>(texture);
    if (!picture)
        return;

    // An image fits the picture into its rectangle by itself.
    if (auto* image = Owner().GetComponent<RawImage>())
        image->SetTexture(picture);
    else
        ShowOnRenderer(picture);
}

void RawImageFlowComponent::ShowOnRenderer(const Ref<Texture>& picture) {
    Owner().RequireComponent<Renderer>().Properties().SetTexture(PropertyId(mainTexParam), picture);

    RectTransform& rect = RectTransform::Require(Owner());
    // Kept from the first picture, since fitting into the already shrunk size would shrink it
    // again.
    if (!sourceSize)
        sourceSize = rect.Size();

    // At least 1 per side, so the division below is not by zero. A 1024 by 512 picture turns a 200
    // by 200 rectangle into 200 by 100.
    const Vec2 pixels = glm::max(Vec2(picture->Size()), 1.0f);
    rect.SetSize(*sourceSize * pixels / std::max(pixels.x, pixels.y));
}

void AsyncRawImageFlowComponent::OnChanged() {
    Owner().RequireComponent<RawImage>().SetTexture(
        GetData<DataFetchRequest<Ref<Texture>>>(texture).BestData());
}

void RendererPropertyBlockTextureFlowComponent::OnChanged() {
    Renderer& target = renderer ? *renderer : Owner().RequireComponent<Renderer>();
    target.Properties().SetTexture(PropertyId(propertyName), GetData<Ref<Texture>>(texture));
}

} // namespace Marovane::UI
