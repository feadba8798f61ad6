/*
 * Lists the fields of the renderer's configuration and its features for the type builder, each
 * under a name that matches its member.
 */
#include "engine/graphics/pipeline/RendererConfig.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

void RenderFeature::Describe(TypeBuilder<RenderFeature>& type) {
    type.Field("isActive", &RenderFeature::isActive);
}

void RenderObjectsFeature::Describe(TypeBuilder<RenderObjectsFeature>& type) {
    // Brings in the fields described for the base, so that isActive belongs to this type too.
    type.Base<RenderFeature>();
    type.Field("passEvent", &RenderObjectsFeature::passEvent);
    type.Field("layerMask", &RenderObjectsFeature::layerMask);
    type.Field("overrideStencilState", &RenderObjectsFeature::overrideStencilState);
    // The range is that of an eight-bit stencil value.
    type.Field("stencilReference", &RenderObjectsFeature::stencilReference).Range(0, 255);
    type.Field("stencilCompareFunction", &RenderObjectsFeature::stencilCompareFunction);
}

void RendererConfig::Describe(TypeBuilder<RendererConfig>& type) {
    type.Field("layerMask", &RendererConfig::layerMask);
    type.Field("drawsSky", &RendererConfig::drawsSky);
    type.Field("allowsRenderScale", &RendererConfig::allowsRenderScale);
    type.Field("drawsWorldCanvases", &RendererConfig::drawsWorldCanvases);
    type.Field("features", &RendererConfig::features);
}

} // namespace Engine
