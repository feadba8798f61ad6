#pragma once

#include "engine/graphics/Material.h"
#include "game/painting/brushes/BrushConfig.h"
#include "game/painting/brushes/IBrush.h"

namespace Marovane::Painting {

/// What stamp and smudge brushes share. An instance copies what it needs of its definition.
class BrushInstance : public IBrush {
public:
    std::shared_ptr<const Texture> PatternTexture() const final {
        return stampSettings.patternTexture.texture;
    }
    BrushId Id() const final { return id; }
    float CurrentAngle() const final;

    const StampGeneratorSettings& StampSettings() const { return stampSettings; }

protected:
    explicit BrushInstance(const BrushConfig& config);

    const OpacityConfig opacitySettings;

    /// Of the brush's shader, with its tips, hardness and cutoff set.
    const std::shared_ptr<Material> material;
    Quat lastRotation = noRotation;

private:
    const BrushId id;
    const StampGeneratorSettings stampSettings;
};

} // namespace Marovane::Painting
