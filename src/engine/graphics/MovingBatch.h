#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace Engine {

/// Draws the moving mesh renderers below it, a figure's parts say, as one mesh for each material and shadow
/// setting, whose vertices follow their parts: one draw in place of one for each part, in every pass. Before
/// each frame that is drawn, the vertices of the parts that have moved are placed again, and the triangles of a
/// part that is hidden or disabled are left out until it shows again; a frame that is not drawn, as while the
/// window is hidden, only hides a batch none of whose parts shows. A part whose mesh, materials or properties
/// change leaves the batch and is drawn by itself again. Parts that are skinned, blended, transparent or static
/// stay apart. A batch that casts shadows has a stand-in made of its parts' own stand-ins (Mesh::ShadowStandIn),
/// which follows them likewise.
///
/// Materials that are alike (Material::IsAlike), as the parts' own copies of one are until written, share a
/// mesh, drawn with the first part's. Before a frame is drawn in which any of them has been written, the batch
/// is built again if one is no longer alike the others of its mesh, or has become alike those of another: the
/// parts whose copies glow alike stay one draw, and one that glows alone is drawn apart until it is alike the
/// others again.
///
/// Beyond `farFrom`, the batch draws a mesh made of its parts' far stand-ins (Mesh::FarStandIn) instead, made
/// when first needed, which follows the parts while the main camera sees them so far; its shadow stays the same.
class MovingBatch : public Component {
public:
    /// The distance, as a camera sees it (Camera::DistanceAsSeen), from which the far stand-ins are drawn; 0 for
    /// never. Back within 95% of it, the parts are drawn whole again, so that a figure at the edge does not
    /// flicker between the two.
    float farFrom = 0;

    /// Also takes in what is placed directly below it after it was built, a spawner's objects say: the batch is
    /// built again before the next frame that is drawn.
    bool takesInNewParts = false;

    static void Describe(TypeBuilder<MovingBatch>& type);

    /// Whether the main camera draws the far stand-ins, as of the last frame.
    bool IsDrawnFar() const { return isDrawnFar; }

    /// Whether a batch made the renderer to draw its parts. Its bounds are those of the parts as they stood in the
    /// last frame that was drawn; the parts' own are those of now.
    static bool IsBatch(const Renderer& renderer);

    /// Triangles on which a part gives up its own draw; a large part would only move more vertices.
    static constexpr std::size_t largestPart = 20000;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What parts must have in common to be drawn as one.
    struct Key {
        Ref<Material> material; ///< The first part's; the others' are alike.
        int layer = 0;
        std::uint32_t renderingLayerMask = 0;
        bool castsShadows = false;
        bool receivesShadows = false;

        bool IsAlike(const Key& other) const;
    };

    struct Part {
        Handle<MeshRenderer> renderer;
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        std::vector<Ref<Material>> materials;
        std::vector<std::uint64_t> materialVersions; ///< As the batch last saw them.
        std::uint32_t placedAt = 0; ///< The transform's version when its vertices were placed; 0 for never.
        bool wasShown = true;       ///< So that a part hidden from the start is left out in the first frame.
        bool isDue = false;         ///< Its vertices are placed again in this frame.
        bool hasShownChanged = false; ///< It has been hidden or shown in this frame.
    };

    /// The vertices of one part's sub-mesh in one batch, and where they come from.
    struct Span {
        std::size_t part = 0;
        const Mesh* from = nullptr;
        int slot = 0;
        bool isMirrored = false;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// The vertices of a batch's mesh, and where each part has them at rest.
    struct Placed {
        std::shared_ptr<Mesh> mesh;
        std::vector<Vec3> restPositions; ///< In the part's own space.
        std::vector<Vec3> restNormals;   ///< Empty for a shadow's stand-in, whose normals nothing reads.
        std::vector<Span> spans;
        bool isCurrent = true; ///< False while it has missed frames: then every part is placed again.

        void Add(std::size_t part, MeshData& into, const Mesh& from, int slot, const Mat4& intoBatch,
                 bool hasNormals);
    };

    struct Batch {
        Key key;
        Placed drawn;
        Placed far; ///< Without a mesh until it is first needed, and where the parts have no far stand-ins.
        Placed shadow; ///< Without a mesh where the batch casts none.
        Handle<MeshRenderer> renderer;
        bool hasTriedFar = false;
    };

    void Build();
    void Release();
    bool HasChanged(const Part& part) const;
    bool HasMaterialsWritten();
    bool IsStillGroupedAlike() const;
    void Follow();
    bool IsSeenFar() const;
    bool MakeFar(Batch& batch) const;
    void ShowWhereAPartShows();
    void Place(Placed& placed, const Mat4& fromWorld) const;
    void Cut(const Placed& placed) const;

    std::vector<Part> parts;
    std::vector<Batch> batches;
    std::vector<Handle<MeshRenderer>>
        restless;                            ///< Parts whose meshes changed: they are drawn apart for good.
    std::vector<Handle<GameObject>> retired; ///< Batches let go of, until the end of the frame.
    /// Of its object, when it took in new parts: its own batches come and go among them.
    int childrenKnown = 0;
    bool isBuilt = false;
    bool hasStarted = false;
    bool isDrawnFar = false;
};

} // namespace Engine
