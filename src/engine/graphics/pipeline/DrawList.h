#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

namespace Engine {

/// One material slot of one renderer, ready to be drawn.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    Bounds bounds;
    int slot = 0;
    int layer = 0;

    /// The runs of the mesh's pieces that show (DrawList::RunsOf); none where the whole slot is drawn.
    std::uint32_t firstRun = 0;
    std::uint32_t runCount = 0;

    int queue = 0;
    float distance = 0;
    std::size_t sequence = 0; ///< Settles ties, so that the order never depends on the sort.
};

/// What one camera sees of some layers, in the order of drawing. It keeps its memory from frame to frame.
struct DrawList {
    std::vector<DrawItem> opaque; ///< Nearest first, so that hidden pixels are not shaded.
    std::vector<DrawItem> fading; ///< Opaque materials whose `_Opacity` is between 0 and 1; farthest first.
    std::vector<DrawItem> transparent; ///< As Renderer describes.

    void Collect(const Camera& camera, LayerMask layerMask, const Mat4& viewProjection);
    bool IsEmpty() const { return opaque.empty() && fading.empty() && transparent.empty(); }

    /// Which of a renderer's meshes an item carries: the one that it is drawn from, or the one that it casts its
    /// shadow from.
    enum class MeshUse { Drawn, Shadow };

    /// Calls `visit` with each renderer that the frame draws: the enabled ones, and in a warm frame the
    /// switched-off ones of its request after them.
    template<class Visit>
    static void ForEachRendererDrawn(Visit visit);

    /// Calls `visit` with an item for each slot of the renderer that has something to draw. A switched-off
    /// renderer, which only a warm frame draws, is drawn into a point.
    template<class Visit>
    static void ForEachItem(Renderer& renderer, const Camera& camera, const Bounds& bounds, Visit visit,
                            MeshUse use = MeshUse::Drawn);

    /// 1 when nothing has set it.
    static float OpacityOf(const DrawItem& item);

    /// Its opacity as a camera sees it, less the renderer's `_Faded` share, which leaves its shadow as it is.
    static float SeenOpacityOf(const DrawItem& item);

    /// The index runs that an opaque item draws in place of its whole slot: the pieces of its mesh (Mesh::Pieces)
    /// that are in view and, where its material hides back faces, do not all face away. Empty for the whole slot.
    std::span<const SubMesh> RunsOf(const DrawItem& item) const {
        return std::span(runs).subspan(item.firstRun, item.runCount);
    }

    /// On unless a benchmark measures what the pieces save.
    static void LeavePiecesOut(bool leaves) { leavesPiecesOut = leaves; }

private:
    using SortKey = std::tuple<int, int, float, std::size_t, bool, int, float, std::size_t>;
    using HostItem = std::pair<const Renderer*, const DrawItem*>;

    /// What a view needs to leave out a mesh's pieces.
    struct PieceView {
        Mat4 viewProjection{0.0f};      ///< Zero where every piece is drawn.
        std::optional<Vec3> eye;        ///< None for a view without one, as along parallel rays.
        const Camera* camera = nullptr; ///< Which tells how far a group is.
    };

    void Add(DrawItem item, const PieceView& view);

    /// False where no piece shows.
    bool ChoosePieces(DrawItem& item, const PieceView& view);
    void Sort();
    void SortBackToFront(std::vector<DrawItem>& items);

    // Kept from frame to frame, as the lists are.
    std::vector<HostItem> hostItems;
    std::vector<std::pair<SortKey, DrawItem>> keyed;
    std::vector<SubMesh> runs;
    std::vector<bool> farGroups;
    static inline bool leavesPiecesOut = true;
};

template<class Visit>
void DrawList::ForEachRendererDrawn(Visit visit) {
    std::ranges::for_each(Renderer::All(), visit);
    if (WarmUp::IsWarming())
        std::ranges::for_each(WarmUp::SwitchedOffRenderers(), visit);
}

template<class Visit>
void DrawList::ForEachItem(Renderer& renderer, const Camera& camera, const Bounds& bounds, Visit visit,
                           MeshUse use) {
    DrawItem item{.renderer = &renderer,
                  .mesh = use == MeshUse::Shadow ? renderer.ShadowMeshFor(camera) : renderer.MeshFor(camera),
                  .bounds = bounds};
    if (!item.mesh)
        return;

    item.model =
        renderer.IsActiveAndEnabled() ? renderer.ModelMatrix() : WarmUp::Collapsed(renderer.ModelMatrix());
    for (const Ref<Material>& material : renderer.SharedMaterials()) {
        if (material && material->GetShader()) {
            item.material = material.get();
            item.queue = material->Queue();
            visit(item);
        }
        ++item.slot;
    }
}

} // namespace Engine
