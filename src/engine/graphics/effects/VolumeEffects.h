#pragma once

#include "engine/graphics/effects/PostProcessVolume.h"

namespace Engine {

class ColorAdjustments : public VolumeEffect {
public:
    float exposure = 0; ///< In stops.
    float contrast = 1;
    float saturation = 1;
    Color tint = Color::white;

    static void Describe(TypeBuilder<ColorAdjustments>& type);

    void BlendTowards(const ColorAdjustments& other, float weight);
    bool IsNeutral() const {
        return exposure == 0 && contrast == 1 && saturation == 1 && tint == Color::white;
    }
};

class Vignette : public VolumeEffect {
public:
    float intensity = 0; ///< How much of the corners the colour takes.
    Color color = Color::black;

    static void Describe(TypeBuilder<Vignette>& type);

    void BlendTowards(const Vignette& other, float weight);
};

/// Drawn only at the quality levels that allow it.
class DepthOfField : public VolumeEffect {
public:
    float strength = 0;
    float focusDistance = 10; ///< Along the view axis.
    float focusRange = 8;     ///< The depth of the sharp zone about it.

    static void Describe(TypeBuilder<DepthOfField>& type);

    void BlendTowards(const DepthOfField& other, float weight);
};

} // namespace Engine
