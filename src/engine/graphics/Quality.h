#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// What a quality level spends on the world. Screens and paintings are the same at every level.
struct QualitySettings {
    /// The world is drawn smaller, and enlarged, where the screen has more pixels than this.
    int maxWorldPixels = 0;
    int samples = 1; ///< Of multisample anti-aliasing.
    /// By a filter over the finished picture, which costs a CPU far less than samples.
    bool smoothsEdges = false;
    /// Whether the filter runs where the world is drawn smaller and enlarged, which softens its edges by itself.
    bool smoothsEnlargedEdges = true;
    int shadowMapSize = 0;
    bool hasSoftShadows = false;
    int maxLamps = 0; ///< On one renderer.
    bool hasDepthOfField = false;
    bool hasAmbientOcclusion = false; ///< Where a renderer has it, and the player wants it.

    /// The size at which the world is drawn for a screen.
    Vec2i WorldSize(Vec2i screenSize) const;
};

namespace Quality {

/// Low, medium and high.
inline constexpr int levelCount = 3;

/// The cores that this process may run on, which may be fewer than the machine has.
int UsableCores();

/// Until one is set, the highest that stays fluid on this machine.
int Level();

/// The level that a machine of so many usable cores starts at.
int LevelFor(int cores, bool isSoftwareRasterizer);

/// Clamped to the levels that exist.
void SetLevel(int level);

const QualitySettings& Current();

} // namespace Quality
} // namespace Engine
