#pragma once

#include "engine/graphics/Texture.h"
#include "game/painting/drawing/UvAtlas.h"

namespace Marovane::Painting {

/// What the stamp brushes remember about a paint material while it is being edited, so that their passes
/// need only cover the texels that changed. The regions may be too large, but never too small.
struct StrokeWorkspace {
    TileRegion stroke;      ///< Where the stroke maps hold paint.
    TileRegion unfilled;    ///< Where the stroke's seams have not been closed since it was stamped.
    TileRegion staleOutput; ///< Where the output maps are not yet the stroke over the base.
    BrushId shownWith;      ///< Whose opacity and blend mode the output maps show the stroke with.

    /// The canvas's mesh, and what is derived from it.
    Ref<Mesh> mesh;
    UvAtlas atlas;
    std::shared_ptr<RenderTexture> shell; ///< Set on the surface's texels. Null when that is all of them.
};

} // namespace Marovane::Painting
