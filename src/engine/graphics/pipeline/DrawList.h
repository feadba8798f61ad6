#pragma once

#include "engine/graphics/Renderer.h"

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

    /// Calls `visit` with an item for each slot of the renderer that has something to draw.
    template<class Visit>
    static void ForEachItem(Renderer& renderer, const Camera& camera, const Bounds& bounds, Visit visit);

    /// 1 when nothing has set it.
    static float OpacityOf(const DrawItem& item);

private:
    using SortKey = std::tuple<int, int, float, std::size_t, bool, int, float, std::size_t>;
    using HostItem = std::pair<const Renderer*, const DrawItem*>;

    void Add(DrawItem item);
    void Sort();
    void SortBackToFront(std::vector<DrawItem>& items);

    // Kept from frame to frame, as the lists are.
    std::vector<HostItem> hostItems;
    std::vector<std::pair<SortKey, DrawItem>> keyed;
};

template<class Visit>
void DrawList::ForEachItem(Renderer& renderer, const Camera& camera, const Bounds& bounds, Visit visit) {
    DrawItem item{.renderer = &renderer, .mesh = renderer.MeshFor(camera), .bounds = bounds};
    if (!item.mesh)
        return;

    item.model = renderer.ModelMatrix();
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
