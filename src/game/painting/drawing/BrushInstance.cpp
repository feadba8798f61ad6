/*
 * Builds a material of its own for each brush instance from the config, so setting one brush's
 * values leaves the others alone.
 */
#include "game/painting/drawing/BrushInstance.h"

#include "engine/base/Rotation.h"
#include "game/painting/drawing/PaintUtil.h"

namespace Marovane::Painting {

BrushInstance::BrushInstance(const BrushConfig& config)
    : opacitySettings(config.patternConfig),
      material(std::make_shared<Material>(config.shader)),
      id(config.Id()),
      stampSettings(config.StampSettings()) {
    material->SetTexture(PaintUtil::ShaderId_ProjectionPatterns, config.patternTexture.texture);
    material->SetFloat(PaintUtil::ShaderId_Hardness, opacitySettings.hardness);
    material->SetFloat(PaintUtil::ShaderId_Cutoff, opacitySettings.cutoff);
    material->SetFloat(PaintUtil::ShaderId_Opacity, opacitySettings.opacityMultiplier);
}

// Stays at the angle of noRotation until a derived class stores a stamp's rotation in
// lastRotation.
float BrushInstance::CurrentAngle() const {
    return ToEuler(lastRotation).z;
}

} // namespace Marovane::Painting
