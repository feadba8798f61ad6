#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/ui/drawing/Graphic.h"

namespace Engine {

/// Joins the graphics of one canvas into one mesh, with a new sub-mesh only where the texture or the material
/// changes. Every frame it lists what is to be drawn and how, and rebuilds the mesh only if that list differs
/// from the last. So nothing has to report that it has moved, faded or been reordered.
class CanvasBatcher {
public:
    /// True when the mesh was rebuilt.
    bool Update(RectTransform& root);

    Ref<Mesh> GetMesh() const { return mesh; }

    /// One for each sub-mesh.
    const std::vector<Ref<Material>>& Materials() const { return materials; }

    bool Shows(const Graphic& graphic) const;

private:
    struct Item {
        Graphic* graphic = nullptr; ///< Only compared once its frame is over. None for a ring.
        std::uint64_t version = 0;
        DrawState state;
        std::optional<RoundedBox> ring;
        Color ringColor;

        bool operator==(const Item&) const = default;
    };

    /// What the graphics of one sub-mesh have in common.
    struct BatchKey {
        Ref<Texture> picture;
        Ref<Material> material;
        bool isPlain = false;

        bool operator==(const BatchKey&) const = default;
    };

    void Collect(const RectTransform& rect, DrawState state);
    void Rebuild();
    void BeginBatch(const BatchKey& key);
    const UiGeometry& GeometryOf(const Item& item);

    std::vector<Item> items;
    std::vector<Item> builtItems;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Ref<Material>> materials;
    UiGeometry ringGeometry;
    std::vector<std::shared_ptr<Material>> standardMaterials; ///< Kept for reuse.
};

} // namespace Engine
