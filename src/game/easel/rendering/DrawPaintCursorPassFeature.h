#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/pipeline/RendererConfig.h"
#include "game/input/cursor/RenderPassCursor.h"

namespace Marovane::Easel {

/// Draws the CursorPassState over the finished frame.
class DrawPaintCursorPassFeature final : public RenderFeature {
public:
    Ref<Shader> shader; ///< Its passes: the cursor inverting, the crosshair, the cursor as a picture.
    Ref<Texture> crossHair;
    float thickness = 0.05f;         ///< Of the outline, as a share of the cursor's radius.
    float cutoff = 0.1f;             ///< Whatever is fainter in a brush's tip is not shown.
    float meshScaleThreshold = 0.1f; ///< A cursor of no more pixels than this gets the crosshair.
    float crossHairScale = 6.0f;     ///< In thresholds.

    static void Describe(TypeBuilder<DrawPaintCursorPassFeature>& type);

    void OnLoaded() override { material = std::make_shared<Material>(shader); }
    RenderPassEvent PassEvent() const override { return RenderPassEvent::AfterPostProcessing; }
    void Record(CommandBuffer& commands, const RenderContext& context) const override;

private:
    PropertyBlock PropertiesFor(const Ref<Texture>& texture) const;

    std::shared_ptr<Material> material;
};

class Cursor3DConfig final : public InputManagement::CursorConfig<InputManagement::RenderPassCursor> {
public:
    std::unique_ptr<InputManagement::RenderPassCursor> Create() const override {
        return std::make_unique<InputManagement::RenderPassCursor>();
    }
};

} // namespace Marovane::Easel
