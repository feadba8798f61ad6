#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/Image.h"
#include "framework/flow/FlowComponent.h"

// Bindings that show a `Ref<Texture>`.

namespace Marovane::UI {

/// Shows a texture on the RawImage of its object, or else on its renderer, whose rectangle then shrinks along
/// one side to the picture's proportions. Without a texture nothing changes.
class RawImageFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<RawImageFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("texture", &RawImageFlowComponent::texture);
        type.Field("mainTexParam", &RawImageFlowComponent::mainTexParam);
    }

private:
    void OnChanged() override;
    void ShowOnRenderer(const Ref<Texture>& picture);

    SerializedFlowField texture;
    std::string mainTexParam = "_MainTex";
    std::optional<Vec2> sourceSize;
};

/// Shows a request's best texture so far on the RawImage of its object.
class AsyncRawImageFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<AsyncRawImageFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("texture", &AsyncRawImageFlowComponent::texture);
    }

private:
    void OnChanged() override;

    SerializedFlowField texture;
};

/// Overrides one texture of a renderer, which is its object's unless another is named.
class RendererPropertyBlockTextureFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<RendererPropertyBlockTextureFlowComponent>& type) {
        type.Base<FlowComponent>();
        type.Field("texture", &RendererPropertyBlockTextureFlowComponent::texture);
        type.Field("propertyName", &RendererPropertyBlockTextureFlowComponent::propertyName).Required();
        type.Field("renderer", &RendererPropertyBlockTextureFlowComponent::renderer);
    }

private:
    void OnChanged() override;

    SerializedFlowField texture;
    std::string propertyName;
    Handle<Renderer> renderer;
};

} // namespace Marovane::UI
