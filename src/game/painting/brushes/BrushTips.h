#pragma once

#include "engine/graphics/TextureArray.h"

namespace Marovane::Painting {

enum class TipKind {
    Disc,     ///< Even all over.
    Sable,    ///< A full round tuft that leaves faint furrows.
    Bristles, ///< A flat, stiff brush: separate lanes of paint, ragged at the sides.
    Grain,    ///< Wax catching on the tooth of the canvas.
    Puddle,   ///< Water colour with a wandering edge.
    Droplets, ///< A mist, with larger drops in it.
    Leaf,     ///< One leaf with its veins.
    Pores,    ///< The face of a sponge.
};

/// The tips of a brush, drawn from a few numbers when they are loaded, and again for a new device. +v runs along
/// the stroke.
/// Stored paintings are repainted with them, so they may not change once they are in use.
class BrushTips : public TextureArray {
public:
    static constexpr int Side = 128;

    static void Describe(TypeBuilder<BrushTips>& type);

protected:
    void OnLoaded() override;

private:
    std::vector<std::uint8_t> Draw() const;

    TipKind kind = TipKind::Disc;
    int variants = 1;
};

} // namespace Marovane::Painting
